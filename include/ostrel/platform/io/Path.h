#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace System::IO {

/// Windows path rules on strings, as .NET's `Path` applies them on Windows:
/// "\" and "/" both separate components, a root is a drive ("C:\", or "C:"
/// for a drive-relative path), a UNC share ("\\server\share") or a bare
/// separator ("\x", rooted on the current drive). Nothing here touches the
/// disk; see `FileSystem` for that.
class Path {
public:
    /// The separator written between components.
    static constexpr char16_t DirectorySeparatorChar = u'\\';
    /// The separator also accepted in input.
    static constexpr char16_t AltDirectorySeparatorChar = u'/';

    /// Whether `c` separates components ("\" or "/").
    [[nodiscard]] static constexpr bool IsDirectorySeparator(char16_t c) noexcept {
        return c == DirectorySeparatorChar || c == AltDirectorySeparatorChar;
    }
    /// The characters invalid anywhere in a path: U+0000–U+001F, «"», «<», «>» and «|».
    [[nodiscard]] static std::u16string_view GetInvalidPathChars() noexcept;
    /// The characters invalid in a file name: those of `GetInvalidPathChars`
    /// and «:», «*», «?», «\», «/».
    [[nodiscard]] static std::u16string_view GetInvalidFileNameChars() noexcept;

    /// The root of `path`: «C:\», «C:», «\\server\share», «\» or "" for a relative path.
    [[nodiscard]] static std::u16string_view GetPathRoot(std::u16string_view path) noexcept;
    /// Whether `path` has a root.
    [[nodiscard]] static bool IsPathRooted(std::u16string_view path) noexcept;
    /// Whether `path` names one place without a current drive or directory:
    /// a drive with a separator («C:\x») or a UNC share.
    [[nodiscard]] static bool IsPathFullyQualified(std::u16string_view path) noexcept;

    /// The directory part: the text before the last separator (the root when
    /// that separator belongs to it), "" when there is none; null for an
    /// empty path and for a root alone.
    [[nodiscard]] static std::optional<std::u16string> GetDirectoryName(std::u16string_view path);
    /// The text after the last separator (or after the colon of «C:»).
    [[nodiscard]] static std::u16string_view GetFileName(std::u16string_view path) noexcept;
    /// `GetFileName` without its extension.
    [[nodiscard]] static std::u16string_view GetFileNameWithoutExtension(std::u16string_view path) noexcept;
    /// The file name's extension from its last «.» («.txt»); "" when it has
    /// none or ends in the «.».
    [[nodiscard]] static std::u16string_view GetExtension(std::u16string_view path) noexcept;

    /// `path2` when it is rooted or `path1` is empty; else the two joined by
    /// one separator (none added after a separator or a drive colon): «\», or
    /// «/» when the last separator of `path1` is one («/tmp/a» + «b» → «/tmp/a/b»).
    [[nodiscard]] static std::u16string Combine(std::u16string_view path1, std::u16string_view path2);
    /// `path` with «.» components removed and «..» components applied: a «..»
    /// at a root is dropped, a leading «..» of a relative path kept. The root's
    /// separators and those between components become «\»; a trailing separator
    /// stays, and a path that resolves to nothing is «.» («a\..» → «.», «a\..\» → «.\»).
    [[nodiscard]] static std::u16string Canonicalize(std::u16string_view path);
    /// `path` resolved against the directory `basePath` and canonicalized; a
    /// root-relative or drive-relative `path` takes its root from `basePath`
    /// when the drives agree. `ArgumentException` ("path") for an empty path,
    /// one of white space only or one holding U+0000.
    [[nodiscard]] static std::u16string GetFullPath(std::u16string_view path, std::u16string_view basePath);
};

} // namespace System::IO
