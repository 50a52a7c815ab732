#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Disk access for Windows-style paths on this system: every «\» becomes «/»
/// before the path reaches the operating system, so a path built with the
/// Windows rules (`Path::Combine`) names the same file as its POSIX form. A
/// path with a drive or UNC root names nothing here: it exists nowhere and
/// cannot be read.
namespace System::IO::FileSystem {

/// The path as the operating system reads it: UTF-8 with «\» turned into «/».
[[nodiscard]] std::string ToNativePath(std::u16string_view path);
/// Whether `path` names an existing regular file (or a link to one), as
/// .NET's `File.Exists`: false for a directory, an empty path or on any error.
[[nodiscard]] bool FileExists(std::u16string_view path);
/// Whether anything (file, directory, device, dangling link) exists at `path`; false on any error.
[[nodiscard]] bool EntryExists(std::u16string_view path);
/// Up to `count` bytes from the start of the file `path`; `IOException` when
/// it cannot be opened or read.
[[nodiscard]] std::vector<std::uint8_t> ReadFirstBytes(std::u16string_view path, std::size_t count);

} // namespace System::IO::FileSystem
