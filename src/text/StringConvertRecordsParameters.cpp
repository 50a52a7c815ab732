#include "ostrel/platform/NumberText.h"
#include "ostrel/text/StringConvertRecords.h"
#include "ostrel/text/StringConvertValues.h"

#include <cstddef>
#include <utility>

namespace Ostrel::Math::StringConvert {

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

struct Group {
    std::size_t Start;  // of the contents, after the opening character
    std::size_t Length; // of the contents, never 0
};

// The groups from the left up to the first that is empty or not closed.
std::vector<Group> FindGroups(std::u16string_view name, char16_t open, char16_t close) {
    std::vector<Group> groups;
    std::size_t position = 0;
    while (true) {
        const std::size_t opening = name.find(open, position);
        if (opening == npos) {
            return groups;
        }
        const std::size_t start = opening + 1;
        const std::size_t closing = name.find(close, start);
        if (closing == npos || closing == start) {
            return groups;
        }
        groups.push_back({start, closing - start});
        position = closing + 1;
    }
}

// A negative index or one past the last group gives «0», which the numeric getters then read as
// zero.
std::u16string GroupAt(std::u16string_view name, char16_t open, char16_t close, int index) {
    const std::vector<Group> groups = FindGroups(name, open, close);
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size()) {
        return u"0";
    }
    return std::u16string(name.substr(groups[static_cast<std::size_t>(index)].Start,
                                      groups[static_cast<std::size_t>(index)].Length));
}

} // namespace

// Cuts at whichever of '[' and '(' comes first: «Size[2](3)» gives «Size». Without either, find
// returns npos and substr keeps the whole name.
std::optional<std::u16string> GetParameterName(std::u16string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    name = name.substr(0, name.find(u'['));
    return std::u16string(name.substr(0, name.find(u'(')));
}

std::optional<std::u16string> GetParameterParenthesis(std::u16string_view name, int index) {
    if (name.empty()) {
        return std::nullopt;
    }
    return GroupAt(name, u'(', u')', index);
}

std::int32_t GetParameterParenthesisToInt(std::u16string_view name, int index) {
    // An empty name gives nullopt, replaced here by empty text, which ToInt32 reads as 0.
    return ToInt32(GetParameterParenthesis(name, index).value_or(std::u16string()));
}

double GetParameterParenthesisToDouble(std::u16string_view name, int index) {
    return ToDouble(GetParameterParenthesis(name, index).value_or(std::u16string()));
}

int CountParameterParenthesis(std::u16string_view name) {
    return static_cast<int>(FindGroups(name, u'(', u')').size());
}

// Unlike GetParameterParenthesis, an empty name gives «0» here, not nullopt.
std::u16string GetParameterBracket(std::u16string_view name, int index) {
    return GroupAt(name, u'[', u']', index);
}

std::int32_t GetParameterBracketToInt(std::u16string_view name, int index) {
    return ToInt32(GetParameterBracket(name, index));
}

double GetParameterBracketToDouble(std::u16string_view name, int index) {
    return ToDouble(GetParameterBracket(name, index));
}

// Replaces just the contents, so the parentheses stay: index 1 and number 7 turn «A(1)(20)» into
// «A(1)(7)». The name is untouched when false is returned.
bool SetParameterParenthesis(std::u16string& name, int index, std::int32_t newNumber) {
    const std::vector<Group> groups = FindGroups(name, u'(', u')');
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size()) {
        return false;
    }
    const Group& group = groups[static_cast<std::size_t>(index)];
    name.replace(group.Start, group.Length, System::ToString(newNumber));
    return true;
}

// Numbers the placeholders and collects their contents: «a{x}b{y}» gives «a{0}b{1}», «x», «y».
// Entry 0 is reserved for the format, so placeholder n has its text at n + 1; an empty «{}» is
// numbered too.
std::vector<std::u16string> CreateParameterFormat(std::u16string_view parameterFormat) {
    std::vector<std::u16string> result(1);
    std::u16string format;
    std::size_t position = 0;
    int ordinal = 0;
    while (true) {
        const std::size_t opening = parameterFormat.find(u'{', position);
        // The npos test matters because npos + 1 wraps to 0 and would restart the search at the
        // beginning.
        const std::size_t closing = opening == npos ? npos : parameterFormat.find(u'}', opening + 1);
        if (closing == npos) {
            format.append(parameterFormat.substr(position));
            result.front() = std::move(format);
            return result;
        }
        format.append(parameterFormat.substr(position, opening - position));
        format.push_back(u'{');
        format.append(System::ToString(ordinal++));
        format.push_back(u'}');
        result.emplace_back(parameterFormat.substr(opening + 1, closing - opening - 1));
        position = closing + 1;
    }
}

std::optional<std::vector<std::u16string>>
SplitParameterType(std::optional<std::u16string_view> parameterType) {
    if (!parameterType) {
        return std::nullopt;
    }
    std::vector<std::u16string> pair = Split(*parameterType, u'|', MaxParameterType);
    // Split returns fewer pieces when separators are missing and none for empty text; padding with
    // empty strings lets GetParameterType take the front unchecked.
    pair.resize(MaxParameterType);
    return pair;
}

std::optional<std::u16string> GetParameterType(std::optional<std::u16string_view> parameterType) {
    std::optional<std::vector<std::u16string>> pair = SplitParameterType(parameterType);
    if (!pair) {
        return std::nullopt;
    }
    return std::move(pair->front());
}

// The separator is written only before a non-empty second entry: «a», «b» gives «a|b», but «a»
// with an empty second gives «a». Entries after the second are ignored.
std::u16string JoinParameterType(std::span<const std::u16string> typeArray) {
    std::u16string joined;
    if (!typeArray.empty()) {
        joined = typeArray[0];
    }
    if (typeArray.size() >= 2 && !typeArray[1].empty()) {
        joined.push_back(u'|');
        joined.append(typeArray[1]);
    }
    return joined;
}

} // namespace Ostrel::Math::StringConvert
