#include "ostrel/platform/Convert.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using System::Convert::FromBase64String;
using System::Convert::ToBase64String;

TEST(ConvertTest, Base64RoundTripsWithPadding) {
    const std::vector<std::uint8_t> bytes = {'f', 'o', 'o', 'b', 'a', 'r'};
    const char16_t* expected[] = {u"", u"Zg==", u"Zm8=", u"Zm9v", u"Zm9vYg==", u"Zm9vYmE=", u"Zm9vYmFy"};
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(ToBase64String(prefix), expected[n]);
        EXPECT_EQ(FromBase64String(expected[n]), prefix);
    }
    EXPECT_EQ(ToBase64String(std::vector<std::uint8_t>{0xFB, 0xFF}), u"+/8=");
    EXPECT_EQ(FromBase64String(u" Zm9v\r\nYmFy\t"), bytes);
}

TEST(ConvertTest, Base64RejectsMalformedText) {
    for (const char16_t* bad : {u"Zm9", u"Zg=", u"Zm9v!", u"Zm9v\u00e9", u"Z===", u"Zm-_", u"Zg==Zg=="}) {
        EXPECT_THROW((void)FromBase64String(bad), System::FormatException)
            << testing::PrintToString(std::u16string(bad));
    }
}

} // namespace
