#pragma once

#include "NumberDigits.h"

#include "ostrel/platform/globalization/NumberFormatInfo.h"

#include <cstddef>
#include <string>
#include <string_view>

/// Custom numeric format strings ("#,##0.00", "0.###E+0", "0.0;(0.0);zero", …)
/// on the digit core of `NumberDigits.h`.
namespace System::Detail {

/// The longest custom format accepted, in code units; a longer one raises
/// `FormatException`. Every count the layout keeps stays far inside `int`.
inline constexpr std::size_t MaxCustomFormatLength = std::size_t{1} << 24;

/// `number` laid out by the custom format `format` in the conventions of
/// `info`. `number` holds the digits the value's type formats from (15
/// significant digits for a double, 7 for a float, every digit of an integer or
/// a decimal); they are rounded half away from zero to what the chosen section
/// prints. A format longer than `MaxCustomFormatLength` raises
/// `FormatException`; every other format prints something, as in .NET.
[[nodiscard]] std::u16string FormatCustom(NumberDigits number, std::u16string_view format,
                                          const Globalization::NumberFormatInfo& info);

} // namespace System::Detail
