#include "ostrel/math/core/Calc.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/platform/Exceptions.h"

#include "support/DivideSettingFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using Ostrel::Math::Angle;
using Ostrel::Math::Calc;
using Ostrel::Math::DivideSetting;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();

using Ostrel::Math::Testing::MakeSetting;

// Restores the shared default setting when a test that configures it ends.
class DefaultSettingGuard {
public:
    DefaultSettingGuard() : saved_(Calc::DefaultDivideSetting().Clone()) {}
    ~DefaultSettingGuard() { Calc::DefaultDivideSetting().Copy(saved_); }
    DefaultSettingGuard(const DefaultSettingGuard&) = delete;
    DefaultSettingGuard& operator=(const DefaultSettingGuard&) = delete;

private:
    DivideSetting saved_;
};

} // namespace

TEST(CalcConstants, VectorEpsilonIsOneMinusCosineOfATenthDegree) {
    // 1 - cos x = 2 sin^2(x / 2), free of the cancellation of the direct form.
    const double half = std::sin(Angle::ToRadian(0.05));
    EXPECT_NEAR(Calc::VectorEpsilon, 2.0 * half * half, 1e-21);
    EXPECT_EQ(static_cast<double>(Calc::EpsilonF), static_cast<double>(0.001f));
}

TEST(CalcRound, RoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {1.0625, 3, 1.063},      {-1.0625, 3, -1.063}, {2.5, 0, 3.0},        {-2.5, 0, -3.0},
        {2.4999, 0, 2.0},        {0.125, 2, 0.13},     {1.03125, 4, 1.0313}, {123456.7, 15, 123456.7},
        {1e16 + 2, 3, 1e16 + 2}, {-0.4, 0, -0.0},      {7.0, 0, 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Calc::Round(c.value, c.digits), c.expected) << c.value << " at " << c.digits;
    }
    EXPECT_DOUBLE_EQ(Calc::RoundEntity(1.03125), 1.031);
    EXPECT_DOUBLE_EQ(Calc::BasePointRound(1.03125), 1.0313);
    EXPECT_DOUBLE_EQ(Calc::Round(-1.0625), -1.063);
    EXPECT_TRUE(std::isnan(Calc::Round(NaN, 3)));
    EXPECT_EQ(Calc::Round(-Inf, 3), -Inf);
}

TEST(CalcRound, DigitsOutsideZeroToFifteenThrow) {
    for (const int digits : {-1, 16, std::numeric_limits<int>::min(), IntMax}) {
        try {
            (void)Calc::Round(1.0, digits);
            ADD_FAILURE() << "no error for " << digits;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "digits");
        }
    }
}

TEST(CalcRound, RoundUpAndDownSnapWithinAThousandthOfThePlace) {
    struct Case {
        double value;
        int digits;
        double up;
        double down;
    };
    const Case cases[] = {
        {1.2001, 3, 1.201, 1.2},      {1.2000004, 3, 1.2, 1.2},      {-1.2001, 3, -1.201, -1.2},
        {1.2999, 3, 1.3, 1.299},      {1.2999996, 3, 1.3, 1.3},      {-1.2999996, 3, -1.3, -1.3},
        {1234.0, -2, 1300.0, 1200.0}, {1200.05, -2, 1200.0, 1200.0}, {0.0, 3, 0.0, 0.0},
        {2.5, 0, 3.0, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Calc::RoundUp(c.value, c.digits), c.up, 1e-12) << c.value;
        EXPECT_NEAR(Calc::RoundDown(c.value, c.digits), c.down, 1e-12) << c.value;
    }
}

TEST(CalcRevise, SnapsToNearestMultipleOfPitch) {
    struct Case {
        double value;
        double pitch;
        double expected;
    };
    const Case cases[] = {
        {7.4, 5, 5}, {7.5, 5, 10}, {-7.5, 5, -10}, {3.3, 0, 3.3}, {0.26, 0.25, 0.25}, {7.5, -5, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Calc::Revise(c.value, c.pitch), c.expected, 1e-12) << c.value << " by " << c.pitch;
    }
}

TEST(CalcClamp, LowerBoundIsTestedFirst) {
    EXPECT_EQ(Calc::Clamp(5, 10, 1), 10.0);
    EXPECT_EQ(Calc::Clamp(0, 10, 1), 10.0);
    EXPECT_EQ(Calc::Clamp(-3, -5, 5), -3.0);
    EXPECT_EQ(Calc::Clamp(7, -5, 5), 5.0);
    // Unsigned values above the int range still compare as unsigned.
    EXPECT_EQ(Calc::Clamp(4000000000u, 0u, 3000000000u), 3000000000.0);
    EXPECT_EQ(Calc::Clamp(2u, 3u, 3000000000u), 3.0);
    EXPECT_EQ(Calc::Clamp(0.1f, 0.0f, 1.0f), static_cast<double>(0.1f));
    EXPECT_EQ(Calc::Clamp(2.0f, 0.0f, 1.0f), 1.0);
    EXPECT_EQ(Calc::Clamp(-1.5, 0.0, 1.0), 0.0);
    EXPECT_TRUE(std::isnan(Calc::Clamp(NaN, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(Calc::Clamp(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f)));
}

TEST(CalcGetAboveMinimumValue, RaisesSumToFloor) {
    struct Case {
        bool isExitZero;
        double baseVal;
        double inputVal;
        double expected;
    };
    const Case cases[] = {
        {false, 0.002, 0.003, 0.01}, {true, -1, 0.5, 0.0},   {true, 0.002, 0.003, 0.005},
        {false, 1.0, 2.5, 3.5},      {false, -1, 0.5, 0.01},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Calc::GetAboveMinimumValue(c.isExitZero, c.baseVal, c.inputVal), c.expected);
    }
    EXPECT_TRUE(std::isnan(Calc::GetAboveMinimumValue(false, NaN, 1.0)));
}

TEST(CalcGetGCD, EuclidOnRealsWithToleranceAndDefinedDegenerateCases) {
    struct Case {
        double value1;
        double value2;
        double expected;
    };
    const Case cases[] = {
        {12, 18, 6},          {18, 12, 6}, {-12, 18, 6}, {1.5, 2.25, 0.75}, {7, 7.0005, 7},
        {1.0004, 50, 1.0004}, {37, 1, 1},  {0, 5, 5},    {-5, 0, 5},        {0, 0, 0},
        {0, 0.0005, 0},       {13, 7, 1},  {1, NaN, 1},  {2.5, 10, 2.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Calc::GetGCD(c.value1, c.value2), c.expected, 1e-9) << c.value1 << ", " << c.value2;
    }
    for (const double hostile : {NaN, Inf, -Inf}) {
        EXPECT_TRUE(std::isnan(Calc::GetGCD(hostile, 5))) << hostile;
        EXPECT_TRUE(std::isnan(Calc::GetGCD(5, hostile))) << hostile;
    }
    // Remainders of a quotient beyond double precision need not shrink; the
    // bounded loop ends (a hang would meet the test's time limit) with a divisor
    // no larger than the smaller operand.
    const double far = Calc::GetGCD(1e300, 0.0011);
    EXPECT_TRUE(std::isfinite(far));
    EXPECT_LE(far, 0.0011);
}

TEST(CalcGetLCM, IsProductOverGcdRounded) {
    EXPECT_DOUBLE_EQ(Calc::GetLCM(4, 6), 12.0);
    EXPECT_DOUBLE_EQ(Calc::GetLCM(-4, 6), 12.0);
    EXPECT_DOUBLE_EQ(Calc::GetLCM(1.5, 2.25), 4.5);
}

TEST(CalcUnits, ConversionsRoundTrip) {
    EXPECT_DOUBLE_EQ(Calc::KgToN(2.0), 19.6133);
    EXPECT_DOUBLE_EQ(Calc::InchToMillimeter(2.0), 50.8);
    EXPECT_DOUBLE_EQ(Calc::MillimeterToInch(Calc::InchToMillimeter(3.25)), 3.25);
}

TEST(CalcSwap, ExchangesValuesOfAnyType) {
    std::string a = "left";
    std::string b = "right";
    Calc::Swap(a, b);
    EXPECT_EQ(a, "right");
    EXPECT_EQ(b, "left");
    double x = 1.5;
    double y = -2.0;
    Calc::Swap(x, y);
    EXPECT_EQ(x, -2.0);
    EXPECT_EQ(y, 1.5);
}

TEST(CalcIsNear, StrictAbsoluteAndZeroToleranceMeansExact) {
    EXPECT_FALSE(Calc::IsNearValue(1.0, 1.002));
    EXPECT_TRUE(Calc::IsNearValue(1.0, 1.0009));
    EXPECT_FALSE(Calc::IsNearValue(1.0, 1.0 + 1e-9, 0.0));
    EXPECT_TRUE(Calc::IsNearValue(1.0, 1.0, 0.0));
    EXPECT_TRUE(Calc::IsNearValue(1.0, 1.4, 0.5));
    EXPECT_TRUE(Calc::IsNearZero(0.0, 0.0));
    EXPECT_FALSE(Calc::IsNearZero(1e-300, 0.0));
    EXPECT_TRUE(Calc::IsNearZero(0.0009));
    EXPECT_FALSE(Calc::IsNearZero(0.001));
    EXPECT_FALSE(Calc::IsNearZero(-0.001));
    EXPECT_FALSE(Calc::IsNearZero(0.5, 0.5));
    EXPECT_FALSE(Calc::IsNearZero(NaN));
    EXPECT_FALSE(Calc::IsNearValue(NaN, NaN));
    EXPECT_FALSE(Calc::IsNearValue(NaN, NaN, 0.0));

    EXPECT_TRUE(Calc::IsNearZero(0.0009f));
    EXPECT_FALSE(Calc::IsNearZero(0.001f));
    EXPECT_TRUE(Calc::IsNearZero(0.0f, 0.0f));
    EXPECT_FALSE(Calc::IsNearZero(1e-30f, 0.0f));
    EXPECT_TRUE(Calc::IsNearValue(1.0f, 1.0009f));
    EXPECT_FALSE(Calc::IsNearValue(1.0f, 1.002f));
    EXPECT_FALSE(Calc::IsNearValue(1.0f, 1.0000001f, 0.0f));
    // The float difference is rounded to float before it is compared.
    const float big = std::numeric_limits<float>::max();
    EXPECT_FALSE(Calc::IsNearValue(big, -big, big));
    EXPECT_FALSE(Calc::IsNearValue(big, -big, std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(Calc::IsNearValue(big, big / 2, std::numeric_limits<float>::infinity()));
}

TEST(CalcDefaultDivideSetting, IsOneSharedInstance) {
    DefaultSettingGuard guard;
    DivideSetting& shared = Calc::DefaultDivideSetting();
    EXPECT_EQ(&shared, &Calc::DefaultDivideSetting());
    shared.Epsilon = 2.0;
    shared.AnglePitchMaximum = 10.0;
    shared.Maximum = 100;
    shared.Minimum = 8;

    const DivideSetting model = Calc::GetModelDivideSetting(4.0);
    EXPECT_DOUBLE_EQ(model.Epsilon, 0.5);
    EXPECT_EQ(model.AnglePitchMaximum, 10.0);
    EXPECT_EQ(model.Maximum, 100);
    EXPECT_EQ(model.Minimum, 8);
    EXPECT_EQ(Calc::DefaultDivideSetting().Epsilon, 2.0);

    // An infinite Epsilon (scale 0) makes the count fall back to AnglePitchMaximum.
    const DivideSetting unscaled = Calc::GetModelDivideSetting(0.0);
    EXPECT_EQ(unscaled.Epsilon, Inf);
    EXPECT_EQ(Calc::GetDivideCount(&unscaled, 360, 1000), 36);
}

TEST(CalcGetDivideCount, CountsSegmentsOfArcs) {
    struct Case {
        DivideSetting setting;
        double angle;
        double radius;
        int expected;
    };
    const DivideSetting fine = MakeSetting(1, 10, 100, 8);
    const DivideSetting coarse = MakeSetting(0.1, 15, 30, 8);
    const Case cases[] = {
        {fine, 360, 1000, 72},
        {fine, 90, 1000, 18},
        {fine, 360, 10, 36},
        {fine, -360, 1000, 72},
        {fine, 90, -1000, 18},
        {fine, 720, 1000, 100},
        {fine, 1, 1000, 3},
        {coarse, 360, 1000, 32},
        {coarse, 10, 1000, 3},
        {MakeSetting(5, 120, 100, 0), 360, 1, 4},
        {MakeSetting(5, 120, 2, 8), 90, 1, 3},
        {MakeSetting(100, 90, 100, 2), 90, 100, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::GetDivideCount(&c.setting, c.angle, c.radius), c.expected)
            << c.angle << " deg, radius " << c.radius << ", Maximum " << c.setting.Maximum;
    }
}

TEST(CalcGetDivideCount, NullMeansTheDefaultSetting) {
    DefaultSettingGuard guard;
    Calc::DefaultDivideSetting().Copy(MakeSetting(1, 10, 100, 8));
    EXPECT_EQ(Calc::GetDivideCount(nullptr, 360, 1000), 72);
    EXPECT_EQ(Calc::GetDivideCount(90, 1000), 18);
}

TEST(CalcGetDivideCount, TighterToleranceNeverDividesCoarser) {
    // Below half a unit in the last place of the radius, r - Epsilon cancels to
    // r; the count must keep growing instead of falling back to the pitch.
    const DivideSetting tight = MakeSetting(1e-13, 10, 100000, 8);
    const DivideSetting tighter = MakeSetting(5e-14, 10, 100000, 8);
    EXPECT_EQ(Calc::GetDivideCount(&tight, 90, 750), 25000);
    EXPECT_EQ(Calc::GetDivideCount(&tighter, 90, 750), 25000);
    EXPECT_EQ(Calc::GetDivideCount(&tighter, 360, 750), 100000);

    for (const double radius : {0.5, 750.0, 1e6, 1e15}) {
        int previous = 0;
        for (double epsilon = 10.0; epsilon > 1e-30; epsilon *= 0.7) {
            const DivideSetting setting = MakeSetting(epsilon, 10, 1000000, 8);
            const int count = Calc::GetDivideCount(&setting, 360, radius);
            EXPECT_GE(count, previous) << "radius " << radius << ", epsilon " << epsilon;
            previous = count;
        }
        EXPECT_EQ(previous, 1000000) << "radius " << radius;
    }
}

TEST(CalcDefaultDivideSetting, ReadersSeeAPublishedSettingWhole) {
    DefaultSettingGuard guard;
    const DivideSetting a = MakeSetting(1, 10, 100, 8);
    const DivideSetting b = MakeSetting(0.1, 15, 30, 12);
    Calc::SetDefaultDivideSetting(a);
    std::atomic<bool> mixed{false};
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 20000 && !stop.load(); ++i) {
                const DivideSetting seen = Calc::GetDefaultDivideSetting();
                const bool isA = seen.Epsilon == a.Epsilon && seen.AnglePitchMaximum == a.AnglePitchMaximum &&
                                 seen.Maximum == a.Maximum && seen.Minimum == a.Minimum;
                const bool isB = seen.Epsilon == b.Epsilon && seen.AnglePitchMaximum == b.AnglePitchMaximum &&
                                 seen.Maximum == b.Maximum && seen.Minimum == b.Minimum;
                const int count = Calc::GetDivideCount(360, 1000);
                if ((!isA && !isB) || (count != 72 && count != 32)) {
                    mixed = true;
                }
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        Calc::SetDefaultDivideSetting(i % 2 == 0 ? b : a);
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_FALSE(mixed.load());
    // The shared instance itself holds what was published last.
    EXPECT_EQ(Calc::DefaultDivideSetting().Maximum, a.Maximum);
}

TEST(CalcPartsSettingAngle, IsReadAndWrittenAtomically) {
    const double saved = Calc::GetPartsSettingAngle();
    std::thread writer([] {
        for (int i = 0; i < 10000; ++i) {
            Calc::SetPartsSettingAngle(i % 2 == 0 ? 90.0 : 45.0);
        }
    });
    bool unexpected = false;
    for (int i = 0; i < 10000; ++i) {
        const double angle = Calc::GetPartsSettingAngle();
        unexpected = unexpected || (angle != saved && angle != 90.0 && angle != 45.0);
    }
    writer.join();
    EXPECT_FALSE(unexpected);
    EXPECT_EQ(Calc::PartsSettingAngle, 45.0);
    Calc::SetPartsSettingAngle(saved);
}

TEST(CalcGetDivideCount, StaysWithinBoundsForHostileInput) {
    struct Case {
        DivideSetting setting;
        double angle;
        double radius;
        int expected;
    };
    const Case cases[] = {
        // Unconfigured: a zero pitch is the finest division, capped by Maximum 0.
        {DivideSetting{}, 360, 1000, 0},
        {DivideSetting{}, 90, 1000, 3},
        {MakeSetting(0, 0, 100, 8), 360, 1000, 100},
        {MakeSetting(0, -5, 100, 8), 180, 1000, 50},
        {MakeSetting(0, NaN, 100, 8), 360, 1000, 100},
        // A pitch far below 360 / INT_MAX degrees.
        {MakeSetting(0, 1e-8, 1000, 8), 360, 1000, 1000},
        {MakeSetting(0, 1e-300, 1000, 8), 90, 1000, 250},
        {MakeSetting(0, 1e-8, IntMax, 0), 360, 1000, 2147483644},
        {MakeSetting(0, 1e-8, IntMax, 0), 180, 1000, 1073741824},
        {MakeSetting(0, 1e-8, IntMax, 0), 720, 1000, IntMax},
        {MakeSetting(1, 10, 2, IntMax), 360, 1000, 2147483644},
        // Angles beyond any turn count.
        {MakeSetting(1, 10, 100, 8), 1e300, 1000, 100},
        {MakeSetting(1, 10, 100, 8), Inf, 1000, 100},
        {MakeSetting(1, 10, 100, 8), NaN, 1000, 3},
        {MakeSetting(1, 10, IntMax, 8), 1e300, 1000, IntMax},
        // Radii that give no sagitta pitch fall back to AnglePitchMaximum.
        {MakeSetting(1, 10, 100, 8), 360, NaN, 36},
        {MakeSetting(1, 10, 100, 8), 360, Inf, 36},
        {MakeSetting(NaN, 10, 100, 8), 360, 1000, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::GetDivideCount(&c.setting, c.angle, c.radius), c.expected)
            << c.angle << " deg, pitch " << c.setting.AnglePitchMaximum << ", Maximum " << c.setting.Maximum;
    }
}
