#include "ostrel/text/StringConvertFiles.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Uri.h"
#include "ostrel/platform/io/FileSystem.h"
#include "ostrel/platform/io/Path.h"
#include "ostrel/text/StringConvertPaths.h"

#include <algorithm>
#include <array>
#include <string>

namespace Ostrel::Math::StringConvert {
namespace {

using System::IO::Path;

// How many candidates the unique-name helpers try: the name and name(2) … name(1000).
constexpr int CandidateCount = 1000;

std::u16string Candidate(std::u16string_view name, int i) {
    std::u16string candidate(name);
    if (i > 1) {
        const std::string number = std::to_string(i);
        candidate.push_back(u'(');
        candidate.append(number.begin(), number.end());
        candidate.push_back(u')');
    }
    return candidate;
}

template <typename Contains>
std::optional<std::u16string> FirstFree(std::u16string_view name, Contains contains) {
    for (int i = 1; i <= CandidateCount; ++i) {
        std::u16string candidate = Candidate(name, i);
        if (!contains(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::u16string LowerInvariant(std::u16string_view text) {
    std::u16string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), System::Char::ToLowerInvariant);
    return lower;
}

std::u16string WithLeadingDot(std::u16string_view extension) {
    std::u16string dotted(extension);
    if (!dotted.starts_with(u'.')) {
        dotted.insert(dotted.begin(), u'.');
    }
    return dotted;
}

std::vector<std::u16string_view> SplitAt(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// The extensions of the selected filter's patterns, «*.*» left out.
std::vector<std::u16string> FilterExtensions(const System::Windows::Forms::FileDialog& fileDialog) {
    std::vector<std::u16string> extensions;
    const std::vector<std::u16string_view> parts = SplitAt(fileDialog.Filter, u'|');
    const std::size_t index =
        fileDialog.FilterIndex >= 1 ? 2 * static_cast<std::size_t>(fileDialog.FilterIndex) - 1 : parts.size();
    if (fileDialog.Filter.empty() || index >= parts.size()) {
        return extensions;
    }
    for (const std::u16string_view pattern : SplitAt(parts[index], u';')) {
        if (pattern != u"*.*") {
            extensions.emplace_back(Path::GetExtension(pattern));
        }
    }
    return extensions;
}

} // namespace

std::optional<std::u16string> GetUniqueFileName(std::u16string_view directoryName,
                                                std::u16string_view fileName, std::u16string_view ext,
                                                bool addDate, bool excelConvert) {
    std::u16string name = ConvertFileName(fileName, excelConvert);
    if (addDate) {
        name.append(u" - ").append(System::DateTime::Now().ToString(u"yyMMdd"));
    }
    // Anything at the path (a directory too) takes the name: a file cannot be written there.
    return FirstFree(name, [&](const std::u16string& candidate) {
        std::u16string file = candidate;
        file.push_back(u'.');
        file.append(ext);
        return System::IO::FileSystem::EntryExists(Path::Combine(directoryName, file));
    });
}

std::optional<std::u16string> GetUniqueFileName(std::u16string_view directoryName,
                                                std::u16string_view fileName, std::u16string_view ext) {
    return GetUniqueFileName(directoryName, fileName, ext, false, false);
}

std::optional<std::u16string> ReplaceUniqueFileName(std::u16string_view path) {
    System::Uri uri;
    if (!System::Uri::TryCreate(path, uri) || !uri.IsFile()) {
        return std::u16string(path);
    }
    const std::u16string& local = uri.LocalPath();
    const std::u16string directory = Path::GetDirectoryName(local).value_or(std::u16string());
    const std::u16string_view extension = Path::GetExtension(local);
    const std::optional<std::u16string> unique =
        GetUniqueFileName(directory, Path::GetFileNameWithoutExtension(local),
                          extension.empty() ? extension : extension.substr(1));
    if (!unique) {
        return std::nullopt;
    }
    return Path::Combine(directory, *unique + std::u16string(extension));
}

std::optional<std::u16string> GetUniqueName(std::u16string_view name,
                                            const std::unordered_set<std::u16string>& checkNames) {
    return FirstFree(name, [&](const std::u16string& candidate) { return checkNames.contains(candidate); });
}

std::optional<std::u16string> GetUniqueName(std::u16string_view name,
                                            std::span<const std::u16string> checkNames) {
    return FirstFree(name, [&](const std::u16string& candidate) {
        return std::find(checkNames.begin(), checkNames.end(), candidate) != checkNames.end();
    });
}

std::u16string VerifyOrAddFileExtension(std::u16string_view filename,
                                        std::span<const std::u16string> extentions,
                                        std::u16string_view defaultExtention) {
    if (defaultExtention.empty()) {
        return std::u16string(filename);
    }
    const std::u16string defaultDotted = WithLeadingDot(defaultExtention);
    const std::u16string_view extension = Path::GetExtension(filename);
    std::u16string result(filename);
    if (extension.empty()) {
        return result.append(defaultDotted);
    }
    std::vector<std::u16string> allowed;
    for (const std::u16string& allowedExtension : extentions) {
        allowed.push_back(LowerInvariant(WithLeadingDot(allowedExtension)));
    }
    if (allowed.empty() ||
        std::find(allowed.begin(), allowed.end(), LowerInvariant(extension)) != allowed.end()) {
        return result;
    }
    return result.append(defaultDotted);
}

std::vector<std::u16string> VerifyOrAddFilesExtension(const System::Windows::Forms::FileDialog& fileDialog) {
    const std::vector<std::u16string> extensions = FilterExtensions(fileDialog);
    if (extensions.empty() || fileDialog.DefaultExt.empty()) {
        return fileDialog.FileNames;
    }
    std::vector<std::u16string> names;
    for (const std::u16string& name : fileDialog.FileNames) {
        names.push_back(VerifyOrAddFileExtension(name, extensions, fileDialog.DefaultExt));
    }
    return names;
}

std::u16string VerifyOrAddFileExtension(const System::Windows::Forms::FileDialog& fileDialog) {
    std::vector<std::u16string> names = VerifyOrAddFilesExtension(fileDialog);
    return names.empty() ? std::u16string() : std::move(names.front());
}

bool ExistsUTF8ByteOrderMark(std::u16string_view filename) {
    if (!System::IO::FileSystem::FileExists(filename)) {
        return false;
    }
    constexpr std::array<std::uint8_t, 3> mark = {0xEF, 0xBB, 0xBF};
    const std::vector<std::uint8_t> start = System::IO::FileSystem::ReadFirstBytes(filename, mark.size());
    return std::equal(start.begin(), start.end(), mark.begin(), mark.end());
}

bool IsEqualFontFamilyName(const System::Drawing::FontFamily* family, std::u16string_view familyName) {
    if (family == nullptr) {
        return false;
    }
    return familyName == family->Name() || familyName == family->GetName(1041) ||
           familyName == family->GetName(1033) || familyName == family->GetName(2052);
}

} // namespace Ostrel::Math::StringConvert
