/*
 * Cuts text into owned pieces at a literal delimiter, a regular expression, white space or the
 * sign «×». The literal variants check for empty input and then share SplitLiteral, which needs a
 * non-empty delimiter to advance. They differ on empty text: some return no piece, others one
 * empty piece.
 */
#include "ostrel/platform/Char.h"
#include "ostrel/platform/regex/Regex.h"
#include "ostrel/text/StringConvertRecords.h"

#include <cstddef>

namespace Ostrel::Math::StringConvert {

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

// `text` cut at every occurrence of a non-empty `delimiter`, into at most
// `maxCount` pieces (the last holding the rest).
std::vector<std::u16string> SplitLiteral(std::u16string_view text, std::u16string_view delimiter,
                                         std::size_t maxCount) {
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    // The + 1 leaves room for the rest: «a,b,c» with a limit of 2 gives «a» and «b,c». Adjacent
    // delimiters produce an empty piece between them.
    while (pieces.size() + 1 < maxCount) {
        const std::size_t at = text.find(delimiter, start);
        if (at == npos) {
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// The pieces are the stretches between matches; matched text is dropped, and captured groups are
// not added.
std::vector<std::u16string> SplitRegex(std::u16string_view text, std::u16string_view pattern) {
    const System::Text::RegularExpressions::Regex regex(pattern);
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    for (auto match = regex.Match(text); match.Success(); match = match.NextMatch()) {
        const auto index = static_cast<std::size_t>(match.Index());
        pieces.emplace_back(text.substr(start, index - start));
        start = index + static_cast<std::size_t>(match.Length());
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace

std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view delimiter, int maxCount) {
    if (text.empty()) {
        return {};
    }
    if (maxCount <= 1 || delimiter.empty()) {
        return {std::u16string(text)};
    }
    return SplitLiteral(text, delimiter, static_cast<std::size_t>(maxCount));
}

// The view points at the by-value parameter, which lives until the call returns; the pieces are
// copies.
std::vector<std::u16string> Split(std::u16string_view text, char16_t delimiter, int maxCount) {
    return Split(text, std::u16string_view(&delimiter, 1), maxCount);
}

// The type of the third argument picks the overload: a bool lands here, an int sets a limit. Empty
// text gives one empty piece on the literal path, where the limited overload gives none.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view pattern, bool regex) {
    if (regex) {
        return SplitRegex(text, pattern);
    }
    if (pattern.empty()) {
        return {std::u16string(text)};
    }
    return SplitLiteral(text, pattern, npos);
}

// A run of white space counts as one separator, so no piece is empty: « a  b » gives «a» and «b»,
// and blank text gives nothing.
std::vector<std::u16string> SplitByWhiteSpace(std::u16string_view str) {
    std::vector<std::u16string> pieces;
    std::size_t i = 0;
    while (i < str.size()) {
        if (System::Char::IsWhiteSpace(str[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < str.size() && !System::Char::IsWhiteSpace(str[i])) {
            ++i;
        }
        pieces.emplace_back(str.substr(start, i - start));
    }
    return pieces;
}

std::vector<std::u16string> SplitX(std::u16string_view str) {
    if (str.empty()) {
        return {};
    }
    return SplitLiteral(str, u"×", npos);
}

} // namespace Ostrel::Math::StringConvert
