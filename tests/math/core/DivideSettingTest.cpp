#include "ostrel/math/core/DivideSetting.h"

#include "support/DivideSettingFixture.h"

#include <gtest/gtest.h>

using Ostrel::Math::DivideSetting;

namespace {

using Ostrel::Math::Testing::MakeSetting;

} // namespace

TEST(DivideSetting, StartsAllZero) {
    const DivideSetting setting;
    EXPECT_EQ(setting.Epsilon, 0.0);
    EXPECT_EQ(setting.AnglePitchMaximum, 0.0);
    EXPECT_EQ(setting.Maximum, 0);
    EXPECT_EQ(setting.Minimum, 0);
}

TEST(DivideSetting, CopyAndCloneTakeAllFieldsAndStayIndependent) {
    const DivideSetting source = MakeSetting(0.5, 12.5, 64, 8);
    DivideSetting target;
    target.Copy(source);
    EXPECT_TRUE(DivideSetting::IsEquals(&target, &source));
    EXPECT_EQ(target.Epsilon, 0.5);
    EXPECT_EQ(target.AnglePitchMaximum, 12.5);
    EXPECT_EQ(target.Maximum, 64);
    EXPECT_EQ(target.Minimum, 8);

    DivideSetting clone = source.Clone();
    clone.Maximum = 10;
    EXPECT_EQ(clone.Minimum, 8);
    EXPECT_EQ(source.Maximum, 64);
    DivideSetting copy = source;
    copy.Epsilon = 3.0;
    EXPECT_EQ(copy.AnglePitchMaximum, 12.5);
    EXPECT_EQ(source.Epsilon, 0.5);
}

TEST(DivideSettingIsEquals, NearDoublesExactIntsAndNullHandles) {
    const DivideSetting base = MakeSetting(1.0, 10.0, 100, 8);
    struct Case {
        DivideSetting other;
        bool expected;
    };
    const Case cases[] = {
        {MakeSetting(1.0, 10.0, 100, 8), true},    {MakeSetting(1.0005, 10.0, 100, 8), true},
        {MakeSetting(1.0, 9.9995, 100, 8), true},  {MakeSetting(1.0011, 10.0, 100, 8), false},
        {MakeSetting(1.0, 10.002, 100, 8), false}, {MakeSetting(1.0, 10.0, 101, 8), false},
        {MakeSetting(1.0, 10.0, 100, 7), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DivideSetting::IsEquals(&base, &c.other), c.expected)
            << c.other.Epsilon << " " << c.other.AnglePitchMaximum << " " << c.other.Maximum << " "
            << c.other.Minimum;
        EXPECT_EQ(DivideSetting::IsEquals(&c.other, &base), c.expected);
    }
    EXPECT_TRUE(DivideSetting::IsEquals(nullptr, nullptr));
    EXPECT_FALSE(DivideSetting::IsEquals(&base, nullptr));
    EXPECT_FALSE(DivideSetting::IsEquals(nullptr, &base));
}
