#pragma once

#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <array>
#include <cstddef>
#include <string_view>

/// The lenient reader of comma-separated coordinate texts shared by the plan and
/// single-precision points.
namespace Ostrel::Math::Detail {

/// Reads the first `N` comma-separated pieces of `str` into `values`, each as a
/// number of the current culture (white space, a sign, a decimal point and an
/// exponent allowed). A missing or unreadable piece leaves its value as it was;
/// pieces after the `N`th are ignored.
template <typename T, std::size_t N>
void ReadCoordinates(std::u16string_view str, std::array<T, N>& values) {
    using System::Globalization::CultureInfo;
    using System::Globalization::NumberStyles;
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = str.find(u',', start);
        const std::u16string_view piece =
            str.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
        (void)System::TryParse(piece, NumberStyles::Float, CultureInfo::CurrentCulture(), values[i]);
        if (comma == std::u16string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

} // namespace Ostrel::Math::Detail
