#pragma once

#include "ostrel/platform/drawing/FontFamily.h"
#include "ostrel/platform/forms/FileDialog.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Unique names, file-dialog extensions, the UTF-8 byte-order mark and font
/// family names. Disk access maps «\» to «/» (`System::IO::FileSystem`).
namespace Ostrel::Math::StringConvert {

/// The first of `name`, «name(2)» … «name(1000)» (after `ConvertFileName`
/// and, with `addDate`, « - yyMMdd» of today) for which nothing exists at
/// `directoryName` \ candidate . `ext`; the name without directory and
/// extension. Null when all 1000 are taken: the library never hands out a
/// name that exists.
[[nodiscard]] std::optional<std::u16string> GetUniqueFileName(std::u16string_view directoryName,
                                                              std::u16string_view fileName,
                                                              std::u16string_view ext, bool addDate,
                                                              bool excelConvert);
/// `GetUniqueFileName(directoryName, fileName, ext, false, false)`.
[[nodiscard]] std::optional<std::u16string>
GetUniqueFileName(std::u16string_view directoryName, std::u16string_view fileName, std::u16string_view ext);
/// For a text that reads as an absolute file URI, its local path with the
/// file name made unique by `GetUniqueFileName`; any other text unchanged.
/// Null when no unique name is left.
[[nodiscard]] std::optional<std::u16string> ReplaceUniqueFileName(std::u16string_view path);
/// The first of `name`, «name(2)» … «name(1000)» not in `checkNames`; null when all are.
[[nodiscard]] std::optional<std::u16string>
GetUniqueName(std::u16string_view name, const std::unordered_set<std::u16string>& checkNames);
/// The first of `name`, «name(2)» … «name(1000)» not in `checkNames`; null when all are.
[[nodiscard]] std::optional<std::u16string> GetUniqueName(std::u16string_view name,
                                                          std::span<const std::u16string> checkNames);

/// `filename` with `defaultExtention` («csv» or «.csv») appended unless it
/// already has one of the allowed `extentions` (compared in lower case) or
/// the allowed set is empty; a name without extension always gets it.
/// `filename` itself when `defaultExtention` is empty.
[[nodiscard]] std::u16string VerifyOrAddFileExtension(std::u16string_view filename,
                                                      std::span<const std::u16string> extentions,
                                                      std::u16string_view defaultExtention);
/// The dialog's chosen names through `VerifyOrAddFileExtension` with the
/// extensions of its selected filter's patterns (other than «*.*»); unchanged
/// when that filter has none or the dialog has no default extension.
[[nodiscard]] std::vector<std::u16string>
VerifyOrAddFilesExtension(const System::Windows::Forms::FileDialog& fileDialog);
/// The first result of `VerifyOrAddFilesExtension`, "" when there is none.
[[nodiscard]] std::u16string VerifyOrAddFileExtension(const System::Windows::Forms::FileDialog& fileDialog);
/// Whether the file `filename` starts with the bytes EF BB BF; false when no
/// such file exists. `System::IOException` when it cannot be opened or read.
[[nodiscard]] bool ExistsUTF8ByteOrderMark(std::u16string_view filename);

/// Whether `familyName` is the name of `family`, or its name in Japanese
/// (1041), English (1033) or Simplified Chinese (2052); false for a null family.
[[nodiscard]] bool IsEqualFontFamilyName(const System::Drawing::FontFamily* family,
                                         std::u16string_view familyName);

} // namespace Ostrel::Math::StringConvert
