#include "ostrel/text/StringConvertEnum.h"

#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/math/vector/View.h"
#include "ostrel/platform/DateTimeKind.h"
#include "ostrel/platform/DayOfWeek.h"
#include "ostrel/platform/MidpointRounding.h"
#include "ostrel/platform/globalization/CompareOptions.h"
#include "ostrel/platform/globalization/DateTimeStyles.h"
#include "ostrel/platform/globalization/NumberStyles.h"
#include "ostrel/platform/globalization/UnicodeCategory.h"
#include "ostrel/platform/regex/RegexOptions.h"
#include "ostrel/platform/security/DataProtectionScope.h"
#include "ostrel/text/StringConvertCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;
using Ostrel::Math::SpatialResult;
using Ostrel::Math::View;
using System::Globalization::NumberStyles;

TEST(StringConvertValuesEnum, NamesNumbersAndFlags) {
    struct Case {
        std::u16string_view text;
        SpatialResult expected;
    };
    const Case cases[] = {
        {u"InSide", SpatialResult::InSide},
        {u" OnEdge ", SpatialResult::OnEdge},
        {u"inside", SpatialResult::None}, // names are case-sensitive
        {u"OnLine, OnEdge", static_cast<SpatialResult>(96)},
        {u"InSide,OutSide", static_cast<SpatialResult>(3)},
        {u"16", SpatialResult::OnFace},
        {u"+2", SpatialResult::OutSide},
        {u"5", static_cast<SpatialResult>(5)}, // a number need not name a member
        {u"65536", SpatialResult::None},       // beyond the 16-bit underlying type
        {u"-1", SpatialResult::None},
        {u"InSide,", SpatialResult::None}, // an empty piece names nothing
        {u"InSide,Bogus", SpatialResult::None},
        {u"", SpatialResult::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToEnum<SpatialResult>(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(StringConvertValuesEnum, TheLibrarysEnumerations) {
    EXPECT_EQ(SC::ToEnum<View::Plane>(u"Front"), View::Plane::Front);
    EXPECT_EQ(SC::ToEnum<View::Plane>(u"-7"), static_cast<View::Plane>(-7));
    EXPECT_EQ(SC::ToEnum<View::Axis>(u"Z"), View::Axis::Z);
    EXPECT_EQ(SC::ToEnum<NumberStyles>(u"Integer, AllowThousands"),
              NumberStyles::Integer | NumberStyles::AllowThousands);
    EXPECT_EQ(SC::ToEnum<System::DayOfWeek>(u"Friday"), System::DayOfWeek::Friday);
    EXPECT_EQ(SC::ToEnum<System::DateTimeKind>(u"Utc"), System::DateTimeKind::Utc);
    EXPECT_EQ(SC::ToEnum<System::MidpointRounding>(u"AwayFromZero"), System::MidpointRounding::AwayFromZero);
    EXPECT_EQ(SC::ToEnum<System::Globalization::UnicodeCategory>(u"OtherNotAssigned"),
              System::Globalization::UnicodeCategory::OtherNotAssigned);
    EXPECT_EQ(SC::ToEnum<System::Text::RegularExpressions::RegexOptions>(u"IgnoreCase,Multiline"),
              System::Text::RegularExpressions::RegexOptions::IgnoreCase |
                  System::Text::RegularExpressions::RegexOptions::Multiline);
    EXPECT_EQ(SC::ToEnum<System::Globalization::CompareOptions>(u"IgnoreCase"),
              System::Globalization::CompareOptions::IgnoreCase);
    EXPECT_EQ(SC::ToEnum<System::Globalization::DateTimeStyles>(u"AllowWhiteSpaces"),
              System::Globalization::DateTimeStyles::AllowWhiteSpaces);
    EXPECT_EQ(SC::ToEnum<System::Security::Cryptography::DataProtectionScope>(u"LocalMachine"),
              System::Security::Cryptography::DataProtectionScope::LocalMachine);
    EXPECT_EQ(SC::ToEnum<Ostrel::Math::Mesh::FaceEdgeFlags>(u"Edge"),
              Ostrel::Math::Mesh::FaceEdgeFlags::Edge);
    EXPECT_EQ(SC::ToEnum<Ostrel::Math::Mesh::ClipLineFlags>(u"ClipBoth"),
              Ostrel::Math::Mesh::ClipLineFlags::ClipBoth);
    // The text utilities' own enumerations.
    EXPECT_EQ(SC::ToEnum<SC::NumberType>(u"CircleNumbers"), SC::NumberType::CircleNumbers);
    EXPECT_EQ(SC::ToEnum<SC::NumberType>(u"3"), SC::NumberType::HalfAlphaS);
    EXPECT_EQ(SC::ToEnum<SC::NumberType>(u"circleNumbers"), SC::NumberType::None);
    EXPECT_EQ(SC::ToEnum<SC::CompareType>(u"None"), SC::CompareType::None);
    EXPECT_EQ(SC::ToEnum<SC::CompareType>(u"Bogus"), SC::CompareType::String); // the member with value 0
}
