#pragma once

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Guid.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace System {

/// One argument of a composite format: a number (a `Decimal` too), a
/// character, a Boolean, a string, a `DateTime` or a `Guid`, kept with its exact type so that
/// width-sensitive formats ("X") and the float/double general formats print as
/// .NET does. A string argument is a view: the text must outlive the
/// formatting call.
class FormatArg {
public:
    /// The value types an argument can hold; `std::monostate` prints as "".
    /// Further value types join at the end of the list, with a constructor and
    /// a case in `ToString`.
    using Value = std::variant<std::monostate, bool, char16_t, std::int8_t, std::uint8_t, std::int16_t,
                               std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                               double, std::u16string_view, Decimal, DateTime, Guid>;

    /// An empty argument (prints as "").
    constexpr FormatArg() = default;
    /// An argument holding a number, a character or a Boolean.
    template <typename T>
        requires std::is_arithmetic_v<T>
    constexpr FormatArg(T value) : value_(Normalise(value)) {} // NOLINT(google-explicit-constructor)
    /// An argument holding a decimal.
    constexpr FormatArg(Decimal value) : value_(value) {} // NOLINT(google-explicit-constructor)
    /// An argument holding a date and time (formatted as `DateTime::ToString`).
    constexpr FormatArg(DateTime value) : value_(value) {} // NOLINT(google-explicit-constructor)
    /// An argument holding a GUID (formatted as `Guid::ToString`).
    constexpr FormatArg(const Guid& value) : value_(value) {} // NOLINT(google-explicit-constructor)
    /// An argument holding a view of `text`.
    constexpr FormatArg(std::u16string_view text) : value_(text) {} // NOLINT(google-explicit-constructor)
    /// An argument holding a view of `text`.
    FormatArg(const std::u16string& text) : value_(std::u16string_view(text)) {} // NOLINT
    /// An argument holding a view of the zero-terminated `text`.
    constexpr FormatArg(const char16_t* text) : value_(std::u16string_view(text)) {} // NOLINT

    /// The held value.
    [[nodiscard]] const Value& Get() const noexcept { return value_; }

    /// The text of the value with the item's format string, in `culture`.
    [[nodiscard]] std::u16string ToString(std::u16string_view format,
                                          const Globalization::CultureInfo& culture) const;

private:
    template <typename T>
    static constexpr Value Normalise(T value) {
        if constexpr (std::is_same_v<T, char>) {
            static_assert(!std::is_same_v<T, char>, "narrow characters are not format arguments; use char16_t");
            return {};
        } else if constexpr (std::is_signed_v<T> && std::is_integral_v<T> && sizeof(T) == 8) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_unsigned_v<T> && std::is_integral_v<T> && sizeof(T) == 8 &&
                             !std::is_same_v<T, bool>) {
            return static_cast<std::uint64_t>(value);
        } else {
            return value;
        }
    }

    Value value_;
};

} // namespace System

/// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for
/// literal braces, as .NET's String.Format reads them.
namespace System::String {

/// `format` with each item replaced by the matching argument's text in
/// `culture`. Raises `FormatException` on a malformed format string or an index
/// past the last argument.
[[nodiscard]] std::u16string Format(const Globalization::CultureInfo& culture, std::u16string_view format,
                                    std::span<const FormatArg> args);

/// `format` with its items replaced, in the current culture.
template <typename... Args>
[[nodiscard]] std::u16string Format(std::u16string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> items{FormatArg(args)...};
    return Format(Globalization::CultureInfo::CurrentCulture(), format, std::span<const FormatArg>(items));
}

} // namespace System::String
