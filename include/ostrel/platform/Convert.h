#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Base64 text of bytes, as .NET's `Convert` writes and reads it.
namespace System::Convert {

/// The standard Base64 text of `inArray` (alphabet «A–Z a–z 0–9 + /», «=» padding, no line breaks).
[[nodiscard]] std::u16string ToBase64String(std::span<const std::uint8_t> inArray);
/// The bytes of the Base64 text `s`; spaces, tabs and line breaks anywhere are
/// skipped. `FormatException` for any other character outside the alphabet,
/// missing or misplaced padding, or a length that is not a whole number of groups.
[[nodiscard]] std::vector<std::uint8_t> FromBase64String(std::u16string_view s);

} // namespace System::Convert
