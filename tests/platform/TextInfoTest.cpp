#include "ostrel/platform/globalization/TextInfo.h"

#include "ostrel/platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using System::Globalization::CultureInfo;
using System::Globalization::TextInfo;

TEST(TextInfoTest, SimpleMappingsKeepTheLength) {
    struct Case {
        std::u16string_view culture;
        std::u16string_view text;
        std::u16string_view upper;
        std::u16string_view lower;
    };
    const Case cases[] = {
        {u"ja-JP", u"Abc ｱｲ ａＢ 漢字", u"ABC ｱｲ ＡＢ 漢字", u"abc ｱｲ ａｂ 漢字"},
        {u"ja-JP", u"straße", u"STRAßE", u"straße"},
        {u"ja-JP", u"ΣΑΣ", u"ΣΑΣ", u"σασ"},
        {u"ja-JP", u"\U00010428x", u"\U00010400X", u"\U00010428x"}, // Deseret, outside the BMP
        {u"ja-JP",
         u"a\xD800"
         "b\xDC00",
         u"A\xD800"
         "B\xDC00",
         u"a\xD800"
         "b\xDC00"},
        {u"ja-JP", u"\u0131\u0130iI", u"I\u0130II", u"\u0131iii"},
        {u"", u"\u0131\u0130iI", u"\u0131\u0130II", u"\u0131\u0130ii"},
        {u"tr-TR", u"\u0131\u0130iI", u"I\u0130\u0130I", u"\u0131ii\u0131"},
        {u"az", u"iI", u"\u0130I", u"i\u0131"},
        {u"tra", u"iI", u"II", u"ii"},
    };
    for (const auto& c : cases) {
        const TextInfo info{std::u16string(c.culture)};
        EXPECT_EQ(info.ToUpper(c.text), c.upper) << testing::PrintToString(std::u16string(c.text));
        EXPECT_EQ(info.ToLower(c.text), c.lower) << testing::PrintToString(std::u16string(c.text));
    }
    EXPECT_EQ(TextInfo(u"tr-TR").ToUpper(u'i'), u'\u0130');
    EXPECT_EQ(TextInfo(u"").ToLower(u'Q'), u'q');
    EXPECT_EQ(CultureInfo::Japanese().TextInfo().CultureName(), u"ja-JP");
    EXPECT_EQ(CultureInfo::InvariantCulture().TextInfo().ToUpper(u"\u0131"), u"\u0131");
}

} // namespace
