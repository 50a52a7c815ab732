#pragma once

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace OstrelTest {

/// One row of a number-format table: a value, a format string and the text
/// .NET prints for it.
template <typename T>
struct Case {
    T value;
    std::u16string_view format;
    std::u16string_view expected;
};

/// The invariant culture.
inline const System::Globalization::CultureInfo& Invariant() {
    return System::Globalization::CultureInfo::InvariantCulture();
}

/// A faithful text of `value` for failure messages: the round-trip form of
/// floating values, the plain digits of integers and decimals.
template <typename T>
std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, System::Decimal>) {
        return testing::PrintToString(value.ToString(Invariant()));
    } else if constexpr (std::is_floating_point_v<T>) {
        return testing::PrintToString(System::ToString(value, u"R", Invariant()));
    } else {
        return std::to_string(value);
    }
}

/// Expects every row of `cases` to format as written in `culture`.
template <typename T, std::size_t N>
void ExpectAll(const Case<T> (&cases)[N], const System::Globalization::CultureInfo& culture) {
    for (const auto& c : cases) {
        EXPECT_EQ(System::ToString(c.value, c.format, culture), c.expected)
            << "value " << Describe(c.value) << " format "
            << testing::PrintToString(std::u16string(c.format));
    }
}

} // namespace OstrelTest
