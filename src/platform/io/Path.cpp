#include "ostrel/platform/io/Path.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Exceptions.h"

#include <vector>

namespace System::IO {
namespace {

// Control characters first, so that the file-name set extends the path set.
constexpr char16_t invalidFileNameChars[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,   12,   13,   14,   15,   16,   17,   18,    19,  20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, u'"', u'<', u'>', u'|', u':', u'*', u'?', u'\\', u'/'};
constexpr std::size_t invalidPathCharCount = 36;

constexpr bool IsDriveLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool HasDrive(std::u16string_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':';
}

bool IsUnc(std::u16string_view path) {
    return path.size() >= 2 && Path::IsDirectorySeparator(path[0]) && Path::IsDirectorySeparator(path[1]);
}

std::size_t FindSeparator(std::u16string_view path, std::size_t from) {
    for (std::size_t i = from; i < path.size(); ++i) {
        if (Path::IsDirectorySeparator(path[i])) {
            return i;
        }
    }
    return path.size();
}

std::size_t RootLength(std::u16string_view path) {
    if (IsUnc(path)) {
        const std::size_t server = FindSeparator(path, 2);
        return server == path.size() ? server : FindSeparator(path, server + 1);
    }
    if (HasDrive(path)) {
        return path.size() > 2 && Path::IsDirectorySeparator(path[2]) ? 3 : 2;
    }
    return !path.empty() && Path::IsDirectorySeparator(path[0]) ? 1 : 0;
}

std::size_t FileNameStart(std::u16string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (Path::IsDirectorySeparator(path[i - 1]) || (i == 2 && HasDrive(path))) {
            return i;
        }
    }
    return 0;
}

std::u16string WithBackslashes(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) {
        if (c == Path::AltDirectorySeparatorChar) {
            c = Path::DirectorySeparatorChar;
        }
    }
    return result;
}

void ApplyComponent(std::vector<std::u16string_view>& parts, std::u16string_view part, bool rooted) {
    if (part == u".") {
        return;
    }
    if (part == u"..") {
        if (!parts.empty() && parts.back() != u"..") {
            parts.pop_back();
        } else if (!rooted) {
            parts.push_back(part);
        }
        return;
    }
    parts.push_back(part);
}

} // namespace

std::u16string_view Path::GetInvalidPathChars() noexcept {
    return {invalidFileNameChars, invalidPathCharCount};
}

std::u16string_view Path::GetInvalidFileNameChars() noexcept {
    return {invalidFileNameChars, std::size(invalidFileNameChars)};
}

std::u16string_view Path::GetPathRoot(std::u16string_view path) noexcept {
    return path.substr(0, RootLength(path));
}

bool Path::IsPathRooted(std::u16string_view path) noexcept {
    return RootLength(path) > 0;
}

bool Path::IsPathFullyQualified(std::u16string_view path) noexcept {
    return IsUnc(path) || (HasDrive(path) && path.size() > 2 && IsDirectorySeparator(path[2]));
}

std::optional<std::u16string> Path::GetDirectoryName(std::u16string_view path) {
    const std::size_t root = RootLength(path);
    if (path.empty() || root == path.size()) {
        return std::nullopt;
    }
    std::size_t end = FileNameStart(path);
    while (end > root && IsDirectorySeparator(path[end - 1])) {
        --end;
    }
    return std::u16string(path.substr(0, end < root ? root : end));
}

std::u16string_view Path::GetFileName(std::u16string_view path) noexcept {
    return path.substr(FileNameStart(path));
}

std::u16string_view Path::GetFileNameWithoutExtension(std::u16string_view path) noexcept {
    const std::u16string_view name = GetFileName(path);
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos ? name : name.substr(0, dot);
}

std::u16string_view Path::GetExtension(std::u16string_view path) noexcept {
    const std::u16string_view name = GetFileName(path);
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos || dot + 1 == name.size()) {
        return {};
    }
    return name.substr(dot);
}

std::u16string Path::Combine(std::u16string_view path1, std::u16string_view path2) {
    if (path1.empty() || IsPathRooted(path2)) {
        return std::u16string(path2);
    }
    std::u16string result(path1);
    const char16_t last = path1.back();
    if (!IsDirectorySeparator(last) && !(last == u':' && path1.size() == 2 && HasDrive(path1))) {
        // A POSIX path («/tmp/a») stays in its own style.
        const std::size_t separator = path1.find_last_of(u"\\/");
        const bool posix =
            separator != std::u16string_view::npos && path1[separator] == AltDirectorySeparatorChar;
        result.push_back(posix ? AltDirectorySeparatorChar : DirectorySeparatorChar);
    }
    result.append(path2);
    return result;
}

std::u16string Path::Canonicalize(std::u16string_view path) {
    if (path.empty()) {
        return u".";
    }
    const std::size_t rootLength = RootLength(path);
    const std::u16string_view root = path.substr(0, rootLength);
    std::vector<std::u16string_view> parts;
    for (std::size_t start = rootLength; start < path.size();) {
        const std::size_t end = FindSeparator(path, start);
        if (end > start) {
            ApplyComponent(parts, path.substr(start, end - start), rootLength > 0);
        }
        start = end + 1;
    }
    // A relative path whose first component looks like a drive («.\C:x») keeps
    // its «.\», or it would read as a drive-relative path.
    const bool keepDot = root.empty() && !parts.empty() && HasDrive(parts.front());
    std::u16string result = WithBackslashes(keepDot ? std::u16string_view(u".\\") : root);
    const bool driveRelative = root.size() == 2 && HasDrive(root);
    const bool needsSeparator = !root.empty() && !IsDirectorySeparator(root.back()) && !driveRelative;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 || needsSeparator) {
            result.push_back(DirectorySeparatorChar);
        }
        result.append(parts[i]);
    }
    if (result.empty()) {
        result.push_back(u'.');
    }
    if (IsDirectorySeparator(path.back()) && !IsDirectorySeparator(result.back())) {
        result.push_back(DirectorySeparatorChar);
    }
    return result;
}

std::u16string Path::GetFullPath(std::u16string_view path, std::u16string_view basePath) {
    bool blank = true;
    for (const char16_t c : path) {
        if (c == 0) {
            throw ArgumentException("The path holds a null character.", "path");
        }
        blank = blank && Char::IsWhiteSpace(c);
    }
    if (blank) {
        throw ArgumentException("The path is empty.", "path");
    }
    if (IsPathFullyQualified(path)) {
        return Canonicalize(path);
    }
    const std::u16string_view baseRoot = GetPathRoot(basePath);
    if (HasDrive(path)) {
        // «C:x» is relative to the current directory of drive C, known only when it is the base's.
        const bool sameDrive =
            HasDrive(basePath) && Char::ToUpperInvariant(basePath[0]) == Char::ToUpperInvariant(path[0]);
        std::u16string drive(path.substr(0, 2));
        return Canonicalize(Combine(sameDrive ? basePath : drive.append(u"\\"), path.substr(2)));
    }
    if (IsPathRooted(path)) {
        std::u16string rooted(HasDrive(baseRoot) ? baseRoot.substr(0, 2) : baseRoot);
        if (!rooted.empty() && IsDirectorySeparator(rooted.back())) {
            rooted.pop_back();
        }
        return Canonicalize(rooted.append(path));
    }
    return Canonicalize(Combine(basePath, path));
}

} // namespace System::IO
