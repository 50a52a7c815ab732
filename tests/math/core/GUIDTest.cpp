#include "ostrel/math/core/GUID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Ostrel::Math {
namespace {

TEST(GUID, ToGUIDPrintsTheThirtyTwoDigitsOfTheStandardText) {
    const System::Guid guid = System::Guid::Parse(u"00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(GUID::ToGUID(guid), u"00112233445566778899aabbccddeeff");
    EXPECT_EQ(GUID::ToGUID(System::Guid::Empty), std::u16string(32, u'0'));
}

TEST(GUID, NewIDIsLowerCaseHexAndNeverRepeats) {
    std::set<std::u16string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::u16string id = GUID::NewID();
        ASSERT_EQ(id.size(), 32u);
        for (const char16_t c : id) {
            EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << static_cast<int>(c);
        }
        EXPECT_EQ(id[12], u'4'); // version 4
        EXPECT_TRUE(seen.insert(id).second);
    }
}

} // namespace
} // namespace Ostrel::Math
