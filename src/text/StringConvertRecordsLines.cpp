#include "ostrel/platform/Char.h"
#include "ostrel/text/StringConvertRecords.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>

namespace Ostrel::Math::StringConvert {

namespace {

template <typename Keep>
std::u16string KeepIf(std::u16string_view str, Keep keep) {
    std::u16string kept;
    kept.reserve(str.size());
    std::copy_if(str.begin(), str.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

std::optional<std::u16string> ReplaceLFtoCRLF(std::optional<std::u16string_view> str) {
    if (!str) {
        return std::nullopt;
    }
    std::u16string replaced;
    replaced.reserve(str->size());
    for (std::size_t i = 0; i < str->size(); ++i) {
        const char16_t c = (*str)[i];
        if (c == u'\n' && (i == 0 || (*str)[i - 1] != u'\r')) {
            replaced.push_back(u'\r');
        }
        replaced.push_back(c);
    }
    return replaced;
}

std::u16string RemoveReturnCode(std::u16string_view str) {
    return KeepIf(str, [](char16_t c) { return c != u'\r' && c != u'\n'; });
}

std::u16string RemoveAfterReturnCode(std::u16string_view str) {
    str = str.substr(0, str.find(u'\r'));
    return std::u16string(str.substr(0, str.find(u'\n')));
}

std::u16string RemoveControl(std::u16string_view str) {
    return KeepIf(str, [](char16_t c) { return !System::Char::IsControl(c); });
}

std::optional<std::u16string> RemoveWhiteSpaces(std::optional<std::u16string_view> str) {
    if (!str) {
        return std::nullopt;
    }
    return KeepIf(*str, [](char16_t c) { return !System::Char::IsWhiteSpace(c); });
}

std::u16string ConvertYenToSpace(std::u16string_view str) {
    std::u16string converted(str);
    std::replace(converted.begin(), converted.end(), u'\\', u' ');
    return converted;
}

bool IsEqualString(std::u16string_view str1, std::u16string_view str2) {
    return str1 == str2;
}

bool IsEqualStringArray(std::span<const std::u16string> ar1, std::span<const std::u16string> ar2) {
    return std::equal(ar1.begin(), ar1.end(), ar2.begin(), ar2.end(),
                      [](const std::u16string& a, const std::u16string& b) { return IsEqualString(a, b); });
}

bool ContainsOfAny(std::u16string_view str, std::u16string_view chars) {
    return !chars.empty() && str.find_first_of(chars) != std::u16string_view::npos;
}

std::u16string AddOutsideZoneName(std::u16string_view categoryName, std::u16string_view str,
                                  std::u16string_view delimiter) {
    std::u16string name;
    if (!str.empty()) {
        name.append(str);
        name.append(delimiter);
    }
    name.append(categoryName);
    name.append(u"未設定");
    return name;
}

std::u16string AddOutsideZoneName(std::u16string_view categoryName, std::u16string_view str) {
    return AddOutsideZoneName(categoryName, str, u"、");
}

std::u16string ToStringEntityList(std::span<const std::u16string> entityList) {
    struct Component {
        std::u16string Name;
        bool Whole = false;
    };
    std::vector<Component> components;
    std::map<std::u16string_view, std::size_t> indexOf;
    std::vector<std::u16string_view> lastComponents;
    for (const std::u16string& entry : entityList) {
        const std::u16string_view path = entry;
        const std::size_t firstDot = path.find(u'.');
        const std::u16string_view first = path.substr(0, firstDot);
        const auto [found, added] = indexOf.try_emplace(first, components.size());
        if (added) {
            components.push_back({std::u16string(first), false});
        }
        if (firstDot == std::u16string_view::npos) {
            components[found->second].Whole = true;
        } else {
            lastComponents.push_back(path.substr(path.rfind(u'.') + 1));
        }
    }
    std::u16string summary;
    if (components.size() == 1) {
        if (components.front().Whole) {
            return components.front().Name;
        }
        for (std::size_t i = 0; i < lastComponents.size(); ++i) {
            summary.append(i > 0 ? u"、" : u"").append(lastComponents[i]);
        }
        return summary;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        summary.append(i > 0 ? u"、" : u"").append(components[i].Name);
        if (!components[i].Whole) {
            summary.append(u"(一部)");
        }
    }
    return summary;
}

} // namespace Ostrel::Math::StringConvert
