#pragma once

#include <array>
#include <string_view>

namespace Ostrel::Math {

/// One member of an enumeration: its name as written in the source, and its value.
template <typename T>
struct EnumName {
    std::u16string_view Name; ///< The member's name.
    T Value;                  ///< The member's value.
};

namespace detail {

template <typename T>
inline constexpr bool EnumNamesMissing = false;

} // namespace detail

/// The members of an enumeration, for reading them back from text
/// (`StringConvert::ToEnum`). A specialisation has a `Values` array of
/// `EnumName<T>`, every member listed once, combinations of flags included;
/// each enumeration's specialisation sits in the enumeration's own header.
template <typename T>
struct EnumNames {
    static_assert(detail::EnumNamesMissing<T>,
                  "EnumNames<T> has no specialisation for this enumeration: list its members in an "
                  "EnumNames<T> specialisation beside the enumeration (see ostrel/platform/EnumNames.h)");
};

} // namespace Ostrel::Math
