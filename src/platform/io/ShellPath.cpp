#include "ostrel/platform/io/ShellPath.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/io/Path.h"

#include <algorithm>
#include <vector>

namespace System::IO {
namespace {

struct SplitPath {
    std::u16string_view Root;
    std::vector<std::u16string_view> Parts;
};

SplitPath Split(std::u16string_view path, bool isDirectory) {
    SplitPath split{Path::GetPathRoot(path), {}};
    std::size_t start = split.Root.size();
    for (std::size_t i = start; i <= path.size(); ++i) {
        if (i == path.size() || Path::IsDirectorySeparator(path[i])) {
            if (i > start) {
                split.Parts.push_back(path.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    if (!isDirectory && !split.Parts.empty()) {
        split.Parts.pop_back();
    }
    return split;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               const auto fold = [](char16_t c) {
                   return c == Path::AltDirectorySeparatorChar ? Path::DirectorySeparatorChar
                                                               : Char::ToUpperInvariant(c);
               };
               return fold(x) == fold(y);
           });
}

std::size_t CommonParts(const SplitPath& a, const SplitPath& b) {
    const std::size_t limit = std::min(a.Parts.size(), b.Parts.size());
    std::size_t count = 0;
    while (count < limit && EqualIgnoringCase(a.Parts[count], b.Parts[count])) {
        ++count;
    }
    return count;
}

} // namespace

std::optional<std::u16string> ShellPath::RelativePathTo(std::u16string_view from, bool fromIsDirectory,
                                                        std::u16string_view to, bool toIsDirectory) {
    if (from.size() >= MaxPath || to.size() >= MaxPath) {
        return std::nullopt;
    }
    const SplitPath source = Split(from, fromIsDirectory);
    const SplitPath target = Split(to, true);
    const SplitPath targetDirectory = Split(to, toIsDirectory);
    if (!EqualIgnoringCase(source.Root, target.Root)) {
        return std::nullopt;
    }
    const std::size_t common = CommonParts(source, targetDirectory);
    if (source.Root.empty() && common == 0) {
        return std::nullopt;
    }
    std::u16string result;
    for (std::size_t i = common; i < source.Parts.size(); ++i) {
        result.append(result.empty() ? u".." : u"\\..");
    }
    if (result.empty()) {
        result = u".";
    }
    for (std::size_t i = common; i < target.Parts.size(); ++i) {
        result.push_back(Path::DirectorySeparatorChar);
        result.append(target.Parts[i]);
    }
    if (result.size() >= MaxPath) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::u16string> ShellPath::Combine(std::u16string_view directory, std::u16string_view file) {
    if (directory.empty() && file.empty()) {
        return std::nullopt;
    }
    std::u16string joined;
    if (Path::IsPathFullyQualified(file) || directory.empty()) {
        joined = file;
    } else if (Path::IsPathRooted(file)) {
        std::u16string_view root = Path::GetPathRoot(directory);
        while (!root.empty() && Path::IsDirectorySeparator(root.back())) {
            root.remove_suffix(1);
        }
        joined.append(root).append(file);
    } else {
        joined = Path::Combine(directory, file);
    }
    std::u16string result = Path::Canonicalize(joined);
    if (result.size() >= MaxPath) {
        return std::nullopt;
    }
    return result;
}

} // namespace System::IO
