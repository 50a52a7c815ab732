// Fuzzes the Windows path rules: canonical paths stay canonical, the directory
// part is a prefix, and a relative path from one directory to a file leads back
// to that file when joined to the directory. The command-line splitter and
// the URI reader run on the same texts and must not fail.
#include "FuzzInput.h"
#include "ostrel/platform/Char.h"
#include "ostrel/platform/CommandLine.h"
#include "ostrel/platform/Uri.h"
#include "ostrel/platform/io/Path.h"
#include "ostrel/platform/io/ShellPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using System::IO::Path;
using System::IO::ShellPath;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Bytes as path characters: mostly separators, dots and short names, so that
// «..», doubled separators and shared prefixes are common.
std::u16string PathText(const std::uint8_t* data, std::size_t size) {
    constexpr std::u16string_view alphabet = u"\\\\\\/..aAbB:  \"*x";
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(alphabet[data[i] % alphabet.size()]);
    }
    return text;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
        return System::Char::ToUpperInvariant(x) == System::Char::ToUpperInvariant(y);
    });
}

void CheckParts(const std::u16string& path) {
    const std::u16string canonical = Path::Canonicalize(path);
    Check(Path::Canonicalize(canonical) == canonical);
    const std::optional<std::u16string> directory = Path::GetDirectoryName(path);
    Check(!directory || std::u16string_view(path).starts_with(*directory));
    Check(Path::GetFileName(path).size() <= path.size());
    (void)System::CommandLine::Split(path);
    System::Uri uri;
    Check(!System::Uri::TryCreate(path, uri) || !uri.IsFile() || !uri.LocalPath().empty());
}

std::u16string WithoutTrailingSeparators(std::u16string path) {
    while (path.size() > 3 && Path::IsDirectorySeparator(path.back())) {
        path.pop_back();
    }
    return path;
}

void CheckRelative(const std::u16string& root, const std::u16string& from, const std::u16string& to) {
    const std::u16string source = Path::Canonicalize(root + from);
    const std::u16string target = WithoutTrailingSeparators(Path::Canonicalize(root + to));
    if (Path::GetFileName(target).empty()) {
        return;
    }
    const std::optional<std::u16string> relative = ShellPath::RelativePathTo(source, true, target, false);
    if (!relative) {
        return; // too long for the buffer
    }
    const std::optional<std::u16string> back = ShellPath::Combine(source, *relative);
    if (back) {
        Check(EqualIgnoringCase(*back, target));
    }
}

} // namespace

// Byte 0 picks the root and where the input splits into the two paths.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    CheckParts(Ostrel::Fuzz::AsUtf16(data + 1, size - 1));
    const std::u16string text = PathText(data + 1, size - 1);
    CheckParts(text);
    const std::size_t cut = std::min<std::size_t>(data[0] >> 2, text.size());
    const std::u16string root = (data[0] & 1) != 0 ? u"\\\\server\\share\\" : u"C:\\";
    CheckRelative(root, text.substr(0, cut), text.substr(cut));
    return 0;
}
