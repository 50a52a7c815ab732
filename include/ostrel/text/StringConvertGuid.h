#pragma once

#include "ostrel/platform/Guid.h"

#include <string>
#include <string_view>

/// The 22-character compressed GUID text of IFC files: the 128 bits as
/// 2 + 5 × 4 digits of base 64 over `uidConversionTable64`.
namespace Ostrel::Math::StringConvert {

/// The digits of the compressed text, value = index.
inline constexpr std::u16string_view uidConversionTable64 =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

/// Writes the compressed text of `uuid` to `guid`; always true.
bool UuidToGuid(const System::Guid& uuid, std::u16string& guid);
/// Reads the compressed text `stringSrc` into `uniqueid`; false, leaving
/// `uniqueid` as it was, unless the text has 22 characters of the alphabet
/// and its first digit is at most «3» (the first group holds 8 bits). Every
/// text accepted is the one `UuidToGuid` writes for the result.
bool GuidToUuid(std::u16string_view stringSrc, System::Guid& uniqueid);

} // namespace Ostrel::Math::StringConvert
