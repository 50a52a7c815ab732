#include "ostrel/platform/StringFormat.h"

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using System::FormatArg;
using System::FormatException;
using System::Globalization::CultureInfo;
namespace String = System::String;

std::u16string FormatInvariant(std::u16string_view format, const std::vector<FormatArg>& args) {
    return String::Format(CultureInfo::InvariantCulture(), format, args);
}

TEST(StringFormatTest, ItemsAlignmentAndBraces) {
    struct Case {
        std::u16string_view format;
        std::u16string_view expected;
    };
    const std::vector<FormatArg> args{1.5, std::int32_t{42}, u"ab"};
    const Case cases[] = {
        {u"", u""},
        {u"plain", u"plain"},
        {u"{0}", u"1.5"},
        {u"{0:F2}", u"1.50"},
        {u"{0:}", u"1.5"},
        {u"{1:D4}/{0}/{1}", u"0042/1.5/42"},
        {u"[{0,8:F2}]", u"[    1.50]"},
        {u"[{0,-8:F2}]", u"[1.50    ]"},
        {u"[{2,1}]", u"[ab]"},
        {u"[{2,-1}]", u"[ab]"},
        {u"[{2,0}]", u"[ab]"},
        {u"[{0 ,5}]", u"[  1.5]"},
        {u"[{0, 5}]", u"[  1.5]"},
        {u"[{0,5 :F0}]", u"[    2]"},
        {u"[{0  :F0}]", u"[2]"},
        {u"{{{1}}}", u"{42}"},
        {u"{{}}{{0}}", u"{}{0}"},
        {u"{2:F2}", u"ab"},
        {u"{1:X}{1:x4}", u"2A002a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInvariant(c.format, args), c.expected)
            << testing::PrintToString(std::u16string(c.format));
    }
}

TEST(StringFormatTest, ArgumentKinds) {
    const std::u16string text = u"text"; // a string argument is a view: the text must outlive the call
    const std::vector<FormatArg> args{true,
                                      false,
                                      u'\u3042',
                                      FormatArg(),
                                      0.1f,
                                      0.1,
                                      std::int16_t{-1},
                                      std::int8_t{-1},
                                      std::uint16_t{65535},
                                      std::uint8_t{200},
                                      std::int64_t{-9000000000},
                                      std::uint64_t{18446744073709551615ULL},
                                      text};
    EXPECT_EQ(FormatInvariant(u"{0} {1} {2} [{3}]", args), u"True False \u3042 []");
    EXPECT_EQ(FormatInvariant(u"{4} {5} {4:R}", args), u"0.1 0.1 0.1");
    // Narrow integers print through 32 bits, except in hex, which keeps their width.
    EXPECT_EQ(FormatInvariant(u"{6} {6:X} {6:X8} {7:x} {8:X} {9:X} {6:D3}", args),
              u"-1 FFFF 0000FFFF ff FFFF C8 -001");
    EXPECT_EQ(FormatInvariant(u"{10:N0} {11:X} {12,6}", args), u"-9,000,000,000 FFFFFFFFFFFFFFFF   text");
    EXPECT_EQ(args[0].ToString(u"", CultureInfo::InvariantCulture()), u"True");
}

TEST(StringFormatTest, MalformedFormatsRaiseFormatException) {
    const std::vector<FormatArg> args{1.5, std::int32_t{2}};
    const std::u16string_view bad[] = {
        u"{",
        u"}",
        u"a{b",
        u"a}b",
        u"{0",
        u"{0,",
        u"{0,}",
        u"{0,-}",
        u"{0,5",
        u"{0:F2",
        u"{a}",
        u"{ 0}",
        u"{-1}",
        u"{}",
        u"{0 1}",
        u"{0,5,6}",
        u"{0:{}",
        u"{0:}}",
        u"{2}",
        u"{1000000}",
        u"{0,1000000}",
        u"{0,-1000000}",
        u"{99999999999999999999}",
        u"{0,99999999999999999999}",
        u"{0:X}",
        u"{1:R}",
    };
    for (const auto format : bad) {
        EXPECT_THROW((void)FormatInvariant(format, args), FormatException)
            << testing::PrintToString(std::u16string(format));
    }
    EXPECT_THROW((void)FormatInvariant(u"{0}", {}), FormatException);
    // The largest width accepted.
    EXPECT_EQ(FormatInvariant(u"{1,999999}", args).size(), 999999U);
}

TEST(StringFormatTest, CustomFormatsOfTheTextUtilities) {
    struct Case {
        std::u16string_view format;
        double value;
        std::u16string_view expected;
    };
    const std::u16string_view signedHeight = u"{0}{1:+#,##0.##;-#,##0.##;+#,##0.##}";
    const Case cases[] = {
        {u"{1:#,0}", 1234567.0, u"1,234,567"},
        {u"{1:#,0}", 1234.5, u"1,235"},
        {u"{1:#,0}", 0.0, u"0"},
        {u"{1:#,0}", -1234.5, u"-1,235"},
        {u"Z={1:#,##0.##}", 1234.567, u"Z=1,234.57"},
        {u"Z={1:#,##0.##}", 12.5, u"Z=12.5"},
        {u"Z={1:#,##0.##}", 1000.0, u"Z=1,000"},
        {u"Z={1:#,##0.##}", -0.004, u"Z=0"},
        {u"Z={1:#,##0.##}", -2500.0, u"Z=-2,500"},
        {signedHeight, 3500.0, u"1F+3,500"},
        {signedHeight, -250.25, u"1F-250.25"},
        {signedHeight, 0.0, u"1F+0"},
        {signedHeight, 0.004, u"1F+0"},
        // Rounds to zero in the negative section: printed by the zero section.
        {signedHeight, -0.001, u"1F+0"},
        {signedHeight, -0.005, u"1F-0.01"},
        {u"{1:0}}}", 5.0, u"5}"}, // "}}" inside an item is a brace of its format
    };
    for (const auto& c : cases) {
        EXPECT_EQ(String::Format(c.format, u"1F", c.value), c.expected)
            << testing::PrintToString(std::u16string(c.format)) << " " << c.value;
    }
    const CultureInfo comma = OstrelTest::CommaCulture();
    EXPECT_EQ(String::Format(comma, u"Z={0:#,##0.##}", std::vector<FormatArg>{1234.567}), u"Z=1.234,57");
}

TEST(StringFormatTest, DecimalArguments) {
    const auto dec = [](std::u16string_view text) {
        return System::Decimal::Parse(text, System::Globalization::NumberStyles::Number,
                                      CultureInfo::InvariantCulture());
    };
    const std::vector<FormatArg> args{dec(u"1.50"), dec(u"-0.125"), System::Decimal::MaxValue};
    EXPECT_EQ(FormatInvariant(u"{0} {0:N1} {1:0.00} [{0,6:F1}] {2:N0}", args),
              u"1.50 1.5 -0.13 [   1.5] 79,228,162,514,264,337,593,543,950,335");
    EXPECT_EQ(String::Format(u"{0}", dec(u"0.00")), u"0.00");
    EXPECT_THROW((void)FormatInvariant(u"{0:X}", args), FormatException);
}

TEST(StringFormatTest, NumbersUseTheGivenOrCurrentCulture) {
    const CultureInfo comma = OstrelTest::CommaCulture();
    const std::vector<FormatArg> args{1234.5, -2.25f};
    EXPECT_EQ(String::Format(comma, u"{0:N2} {1}", args), u"1.234,50 \u22122,25");
    EXPECT_EQ(String::Format(u"{0:N1} {1}", 1234.5, -2.25f), u"1,234.5 -2.25"); // ja-JP
    const OstrelTest::CurrentCultureGuard guard(comma);
    EXPECT_EQ(String::Format(u"{0:N1} {1} {2}", 1234.5, -2.25f, u"x"), u"1.234,5 \u22122,25 x");
}

} // namespace
