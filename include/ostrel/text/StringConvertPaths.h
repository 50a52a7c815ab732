#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Windows-style paths («\» separators, drive and UNC roots; «/» accepted in
/// input), file-name validity and command-line splitting. An empty text
/// stands for the null text of callers that have one.
namespace Ostrel::Math::StringConvert {

/// The path from the directory `basePath` to the file `absolutePath`, a
/// leading «.\» removed («C:\a\b», «C:\a\b\c\d.txt» → «c\d.txt»); `absolutePath`
/// unchanged when no relative path exists (different roots) or it would not
/// fit 260 characters. Null when either is empty.
[[nodiscard]] std::optional<std::u16string> MakeRelativePath(std::u16string_view basePath,
                                                             std::u16string_view absolutePath);
/// `relativePath` joined to `basePath` with «.» and «..» resolved; null when
/// either is empty or the result would not fit 260 characters.
[[nodiscard]] std::optional<std::u16string> MakeAbsolutePath(std::u16string_view basePath,
                                                             std::u16string_view relativePath);
/// The directory part of `fullPath` ending in «\» («C:\a\b.txt» → «C:\a\»);
/// «\» without a directory part; a drive-relative «C:b» gives «C:». Null for empty.
[[nodiscard]] std::optional<std::u16string> MakeBasePath(std::u16string_view fullPath);
/// Whether `address` reads as an absolute URI (`System::Uri`), drive, UNC and
/// POSIX absolute paths as file URIs; `isFilePath` tells whether it is a file URI.
bool IsRegularAddress(std::u16string_view address, bool& isFilePath);
/// Whether `address` reads as an absolute URI.
[[nodiscard]] bool IsRegularAddress(std::u16string_view address);
/// Whether the roots (drive or UNC share) of the two paths are equal ignoring
/// case; two relative paths share the empty root.
[[nodiscard]] bool IsSameRoot(std::u16string_view srcPath, std::u16string_view dstPath);
/// The path of `filename` with the extension «.csv» («C:\a\b.txt» → «C:\a\b.csv»,
/// «b.txt» → «b.csv»); "" for "".
[[nodiscard]] std::u16string GetCSVFilename(std::u16string_view filename);

/// `str` with every character invalid in a file name replaced by «_»; with
/// `excelConvert` also «[» and «]».
[[nodiscard]] std::u16string ConvertFileName(std::u16string_view str, bool excelConvert);
/// `ConvertFileName(str, false)`.
[[nodiscard]] std::u16string ConvertFileName(std::u16string_view str);
/// The characters Excel rejects in a file name: «[» and «]».
[[nodiscard]] std::u16string_view GetInvalidExcelPathChars() noexcept;
/// Whether `str` is a usable path: it has a directory part (a root alone has
/// none) free of the invalid path characters and of «*» and «?», and a file
/// name free of the invalid file-name characters; with `excelCheck` neither
/// holds «[» or «]». False for "".
[[nodiscard]] bool IsValidPathName(std::u16string_view str, bool excelCheck);
/// Whether the full path of `str` (resolved against the current directory)
/// fits 296 bytes in code page 932, or always when `IsDisableMAXPATHLimit()`; false on any error.
[[nodiscard]] bool IsValidPathLength(std::u16string_view str);
/// Whether long paths are enabled: the environment variable
/// `OSTREL_LONG_PATHS_ENABLED` (standing for Windows' «LongPathsEnabled»
/// registry value) is «1». Read on the first call only; later calls return the
/// cached answer, so set it before the process starts.
[[nodiscard]] bool IsDisableMAXPATHLimit();

/// The arguments of `commandLine` by the Windows rules (`System::CommandLine::Split`),
/// each trimmed of white space; the text is trimmed first, so a text of white
/// space only gives no arguments. Null for null.
[[nodiscard]] std::optional<std::vector<std::u16string>>
ParseRawCommandLine(std::optional<std::u16string_view> commandLine);

} // namespace Ostrel::Math::StringConvert
