#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Ostrel::App {

/// Model coordinates and lengths beyond this (mm) are refused: far beyond any building, and far
/// from overflowing the arithmetic on them.
inline constexpr double Huge = 1e12;

/// A whole text read as one number; no spaces, no locale, and no infinity or NaN.
template <typename T>
[[nodiscard]] std::optional<T> Read(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

/// Reads exactly `values.size()` comma-separated numbers, each within ±`Huge`, into `values`.
[[nodiscard]] bool ReadCoordinates(std::string_view text, std::span<double> values);

/// -0 as 0; anything else unchanged.
[[nodiscard]] double Tidy(double value);

/// `value` rounded to `decimals` places and written with exactly that many.
[[nodiscard]] std::string Fixed(double value, int decimals);

/// `value` rounded to `decimals` places and written in its shortest fixed form
/// (10, 2.5, -0.125).
[[nodiscard]] std::string Short(double value, int decimals = 3);

} // namespace Ostrel::App
