#include "ostrel/text/StringConvertCharacters.h"

#include "StringConvertCharactersDetail.h"

#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CompareInfo.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/regex/Match.h"
#include "ostrel/platform/regex/Regex.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace Ostrel::Math::StringConvert {
namespace {

// One run of a label: a maximal run of half and full digits, or the text between.
struct Piece {
    bool number;
    std::u16string_view text;
};

// The run of `text` that starts at `pos`, which moves past it.
Piece NextPiece(std::u16string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const bool number = detail::DigitValue(text[pos]) >= 0;
    while (pos < text.size() && (detail::DigitValue(text[pos]) >= 0) == number) {
        ++pos;
    }
    return {number, text.substr(start, pos - start)};
}

// A digit run without its leading zeros.
std::u16string_view Significant(std::u16string_view digits) {
    std::size_t first = 0;
    while (first < digits.size() && detail::DigitValue(digits[first]) == 0) {
        ++first;
    }
    return digits.substr(first);
}

// Digit runs by value, exactly at any length: the one with more significant
// digits is greater, equal counts compare digit by digit.
int CompareDigitRuns(std::u16string_view a, std::u16string_view b) {
    const std::u16string_view x = Significant(a);
    const std::u16string_view y = Significant(b);
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int dx = detail::DigitValue(x[i]);
        const int dy = detail::DigitValue(y[i]);
        if (dx != dy) {
            return dx < dy ? -1 : 1;
        }
    }
    return 0;
}

// The value of a digit run, saturated at the int maximum.
std::int32_t RunToInt(std::u16string_view digits) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char16_t c : Significant(digits)) {
        value = value * 10 + detail::DigitValue(c);
        if (value > max) {
            return static_cast<std::int32_t>(max);
        }
    }
    return static_cast<std::int32_t>(value);
}

// The value of a digit run, correctly rounded; +∞ beyond the double range.
double RunToDouble(std::u16string_view digits) {
    std::string ascii;
    ascii.reserve(digits.size());
    for (const char16_t c : digits) {
        ascii.push_back(static_cast<char>('0' + detail::DigitValue(c)));
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<double>::infinity();
    }
    return value;
}

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// The current culture's comparison; identical texts are equal without asking it.
int CompareCulture(std::u16string_view a, std::u16string_view b) {
    if (a == b) {
        return 0;
    }
    return Sign(System::Globalization::CultureInfo::CurrentCulture().CompareInfo().Compare(a, b));
}

// The rule for texts whose runs all compare equal, in lists of the same length.
int CompareTails(std::u16string_view x, std::u16string_view y) {
    if (x.empty() || y.empty()) {
        return x.empty() == y.empty() ? 0 : (x.empty() ? -1 : 1);
    }
    return CompareCulture(x, y);
}

int CompareDouble(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

template <typename List, typename Convert>
List Divide(std::u16string_view text, Convert convert) {
    List list;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Piece piece = NextPiece(text, pos);
        if (piece.number) {
            list.emplace_back(convert(piece.text));
        } else {
            list.emplace_back(std::u16string(piece.text));
        }
    }
    return list;
}

const System::Text::RegularExpressions::Regex& DecimalPattern() {
    static const System::Text::RegularExpressions::Regex pattern(u"\\-?(\\d+(\\.\\d*)?|\\.\\d+)");
    return pattern;
}

} // namespace

bool DivideStringNumber(std::u16string_view divString, std::u16string& string, int& number) {
    string.clear();
    number = 0;
    std::size_t start = divString.size();
    while (start > 0 && detail::DigitValue(divString[start - 1]) >= 0) {
        --start;
    }
    string.assign(divString.substr(0, start));
    if (start == divString.size()) {
        return false;
    }
    number = RunToInt(divString.substr(start));
    return true;
}

IntegerStringList DivideNumberAndString(std::u16string_view divString) {
    return Divide<IntegerStringList>(divString, RunToInt);
}

NumberStringList DivideString(std::u16string_view divString) {
    return Divide<NumberStringList>(divString, RunToDouble);
}

NumberStringList DivideStringToDecimal(std::u16string_view str) {
    NumberStringList list;
    std::u16string pending;
    std::size_t end = 0;
    for (const System::Text::RegularExpressions::Match& match : DecimalPattern().Matches(str)) {
        const auto index = static_cast<std::size_t>(match.Index());
        pending.append(str.substr(end, index - end));
        end = index + static_cast<std::size_t>(match.Length());
        const std::u16string_view text = str.substr(index, end - index);
        double value = 0.0;
        if (System::TryParse(text, value)) {
            if (!pending.empty()) {
                list.emplace_back(std::move(pending));
                pending.clear();
            }
            list.emplace_back(value);
        } else {
            pending.append(text);
        }
    }
    pending.append(str.substr(end));
    if (!pending.empty()) {
        list.emplace_back(std::move(pending));
    }
    return list;
}

int CompareIndexString(std::u16string_view str1, std::u16string_view str2) {
    // The runs before the first differing code unit are the same in both texts,
    // except the one that reaches it: the comparison starts where that run starts.
    const std::size_t limit = std::min(str1.size(), str2.size());
    std::size_t start = 0;
    while (start < limit && str1[start] == str2[start]) {
        ++start;
    }
    if (start > 0) {
        const bool digit = detail::DigitValue(str1[start - 1]) >= 0;
        while (start > 0 && (detail::DigitValue(str1[start - 1]) >= 0) == digit) {
            --start;
        }
    }
    std::size_t i = start;
    std::size_t j = start;
    while (i < str1.size() && j < str2.size()) {
        const Piece a = NextPiece(str1, i);
        const Piece b = NextPiece(str2, j);
        int result = 0;
        if (a.number != b.number) {
            result = a.number ? -1 : 1;
        } else if (a.number) {
            result = CompareDigitRuns(a.text, b.text);
        } else {
            result = CompareCulture(a.text, b.text);
        }
        if (result != 0) {
            return result;
        }
    }
    if (i < str1.size()) {
        return 1;
    }
    if (j < str2.size()) {
        return -1;
    }
    return CompareTails(str1, str2);
}

int CompareDivideNumber(std::u16string_view x, std::u16string_view y) {
    return CompareDivideNumber(x, DivideString(x), y, DivideString(y));
}

int CompareDivideNumber(std::u16string_view x, const NumberStringList& listX, std::u16string_view y,
                        const NumberStringList& listY) {
    const std::size_t count =
        std::min({listX.size(), listY.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())});
    for (std::size_t k = 0; k < count; ++k) {
        std::u16string textX;
        std::u16string textY;
        double numberX = 0.0;
        double numberY = 0.0;
        const CompareType typeX = GetCompareWord(static_cast<int>(k), listX, textX, numberX);
        const CompareType typeY = GetCompareWord(static_cast<int>(k), listY, textY, numberY);
        int result = 0;
        if (typeX == CompareType::String) {
            result = typeY == CompareType::String ? CompareCulture(textX, textY) : 1;
        } else {
            result = typeY == CompareType::String ? -1 : CompareDouble(numberX, numberY);
        }
        if (result != 0) {
            return result;
        }
    }
    if (listX.size() != listY.size()) {
        return listX.size() < listY.size() ? -1 : 1;
    }
    return CompareTails(x, y);
}

CompareType GetCompareWord(int index, const NumberStringList& strList, std::u16string& str, double& num) {
    if (index < 0 || static_cast<std::size_t>(index) >= strList.size()) {
        return CompareType::None;
    }
    const auto& element = strList[static_cast<std::size_t>(index)];
    if (const auto* number = std::get_if<double>(&element)) {
        num = *number;
        return CompareType::Num;
    }
    const auto& text = std::get<std::u16string>(element);
    if (text.empty()) {
        return CompareType::None;
    }
    str = text;
    return CompareType::String;
}

} // namespace Ostrel::Math::StringConvert
