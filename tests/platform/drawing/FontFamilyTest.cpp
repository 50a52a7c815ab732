#include "ostrel/platform/drawing/FontFamily.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using System::Drawing::FontFamily;

// IPA Gothic (fonts-ipafont-gothic, installed by the setup script) names itself in English and Japanese.
TEST(FontFamilyTest, ReportsTheNamesFontconfigKnows) {
    const FontFamily gothic(u"IPAGothic");
    EXPECT_EQ(gothic.Name(), u"IPAGothic");
    EXPECT_EQ(gothic.GetName(1033), u"IPAGothic");
    EXPECT_EQ(gothic.GetName(1041), u"IPAゴシック");
    EXPECT_EQ(gothic.GetName(2052), u"IPAGothic"); // no Chinese name: the English one

    const FontFamily byJapaneseName(u"IPAゴシック");
    EXPECT_EQ(byJapaneseName.Name(), u"IPAGothic");
    EXPECT_EQ(FontFamily(u"ipagothic").GetName(1041), u"IPAゴシック");
}

TEST(FontFamilyTest, AFamilyThatIsNotInstalledIsAnArgumentError) {
    EXPECT_THROW(FontFamily(u"No Such Family 0x5EED"), System::ArgumentException);
    EXPECT_THROW(FontFamily(u""), System::ArgumentException);
}

} // namespace
