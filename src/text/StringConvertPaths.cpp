#include "ostrel/text/StringConvertPaths.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/CommandLine.h"
#include "ostrel/platform/Uri.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/platform/io/LongPathSetting.h"
#include "ostrel/platform/io/Path.h"
#include "ostrel/platform/io/ShellPath.h"
#include "ostrel/text/StringConvertCharacters.h"
#include "ostrel/text/StringConvertEnum.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unistd.h>

namespace Ostrel::Math::StringConvert {
namespace {

using System::IO::Path;
using System::IO::ShellPath;

// The longest full path, in code page 932 bytes, that the file helpers accept
// while long paths are off.
constexpr int MaximumPathBytes = 296;

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return System::Char::ToUpperInvariant(x) == System::Char::ToUpperInvariant(y);
           });
}

bool ContainsAny(std::u16string_view text, std::u16string_view characters) {
    return text.find_first_of(characters) != std::u16string_view::npos;
}

std::u16string CurrentDirectory() {
    std::string buffer(4096, '\0');
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        throw std::runtime_error("The current directory cannot be read.");
    }
    buffer.resize(buffer.find('\0'));
    return System::Text::Utf8ToUtf16(buffer);
}

} // namespace

std::optional<std::u16string> MakeRelativePath(std::u16string_view basePath,
                                               std::u16string_view absolutePath) {
    if (basePath.empty() || absolutePath.empty()) {
        return std::nullopt;
    }
    std::optional<std::u16string> relative = ShellPath::RelativePathTo(basePath, true, absolutePath, false);
    if (!relative) {
        return std::u16string(absolutePath);
    }
    if (relative->starts_with(u".\\")) {
        relative->erase(0, 2);
    }
    return relative;
}

std::optional<std::u16string> MakeAbsolutePath(std::u16string_view basePath,
                                               std::u16string_view relativePath) {
    if (basePath.empty() || relativePath.empty()) {
        return std::nullopt;
    }
    return ShellPath::Combine(basePath, relativePath);
}

std::optional<std::u16string> MakeBasePath(std::u16string_view fullPath) {
    if (fullPath.empty()) {
        return std::nullopt;
    }
    std::u16string directory = Path::GetDirectoryName(fullPath).value_or(std::u16string(fullPath));
    const bool driveRelative = directory.size() == 2 && directory[1] == u':';
    if (!driveRelative && (directory.empty() || !Path::IsDirectorySeparator(directory.back()))) {
        directory.push_back(Path::DirectorySeparatorChar);
    }
    return directory;
}

bool IsRegularAddress(std::u16string_view address, bool& isFilePath) {
    System::Uri uri;
    const bool regular = System::Uri::TryCreate(address, uri);
    isFilePath = regular && uri.IsFile();
    return regular;
}

bool IsRegularAddress(std::u16string_view address) {
    bool isFilePath = false;
    return IsRegularAddress(address, isFilePath);
}

bool IsSameRoot(std::u16string_view srcPath, std::u16string_view dstPath) {
    const auto normalized = [](std::u16string_view path) {
        std::u16string root(Path::GetPathRoot(path));
        std::replace(root.begin(), root.end(), Path::AltDirectorySeparatorChar, Path::DirectorySeparatorChar);
        return root;
    };
    return EqualIgnoringCase(normalized(srcPath), normalized(dstPath));
}

std::u16string GetCSVFilename(std::u16string_view filename) {
    if (filename.empty()) {
        return {};
    }
    std::u16string name(Path::GetFileNameWithoutExtension(filename));
    name.append(u".csv");
    return Path::Combine(Path::GetDirectoryName(filename).value_or(std::u16string()), name);
}

std::u16string ConvertFileName(std::u16string_view str, bool excelConvert) {
    std::u16string converted(str);
    for (char16_t& c : converted) {
        if (ContainsAny(std::u16string_view(&c, 1), Path::GetInvalidFileNameChars()) ||
            (excelConvert && ContainsAny(std::u16string_view(&c, 1), GetInvalidExcelPathChars()))) {
            c = u'_';
        }
    }
    return converted;
}

std::u16string ConvertFileName(std::u16string_view str) {
    return ConvertFileName(str, false);
}

std::u16string_view GetInvalidExcelPathChars() noexcept {
    return u"[]";
}

bool IsValidPathName(std::u16string_view str, bool excelCheck) {
    if (str.empty()) {
        return false;
    }
    const std::optional<std::u16string> directory = Path::GetDirectoryName(str);
    if (!directory) {
        return false;
    }
    std::u16string_view fileName = str.substr(directory->size());
    if (!fileName.empty() && Path::IsDirectorySeparator(fileName.front())) {
        fileName.remove_prefix(1);
    }
    // Wildcards name no single directory, so they are as invalid there as in the file name.
    if (ContainsAny(*directory, Path::GetInvalidPathChars()) || ContainsAny(*directory, u"*?") ||
        ContainsAny(fileName, Path::GetInvalidFileNameChars())) {
        return false;
    }
    return !excelCheck || !ContainsAny(str, GetInvalidExcelPathChars());
}

bool IsValidPathLength(std::u16string_view str) {
    if (IsDisableMAXPATHLimit()) {
        return true;
    }
    try {
        return GetLengthOfAnsi(Path::GetFullPath(str, CurrentDirectory())) <= MaximumPathBytes;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsDisableMAXPATHLimit() {
    // Thread-safe once-only initialisation; the setting cannot change afterwards.
    static const bool enabled = System::IO::LongPathSetting::Read() == u"1";
    return enabled;
}

std::optional<std::vector<std::u16string>>
ParseRawCommandLine(std::optional<std::u16string_view> commandLine) {
    if (!commandLine) {
        return std::nullopt;
    }
    std::vector<std::u16string> arguments = System::CommandLine::Split(detail::TrimWhiteSpace(*commandLine));
    for (std::u16string& argument : arguments) {
        argument = std::u16string(detail::TrimWhiteSpace(argument));
    }
    return arguments;
}

} // namespace Ostrel::Math::StringConvert
