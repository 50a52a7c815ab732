#include "ostrel/text/StringConvertValues.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/DateTimeStyles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel::Math::StringConvert {

namespace {

struct Era {
    std::u16string_view name;
    std::u16string_view letter;
    std::int64_t firstYear;
};

// Searched in this order: the newest era first.
constexpr std::array<Era, 5> Eras = {{
    {u"令和", u"R", 2019},
    {u"平成", u"H", 1989},
    {u"昭和", u"S", 1926},
    {u"大正", u"T", 1912},
    {u"明治", u"M", 1868},
}};

// The position of the first of `delimiters` that occurs in `text`, tried in
// the order given (not by position).
std::size_t FindFirstOf(std::u16string_view text, std::span<const std::u16string_view> delimiters) {
    for (const std::u16string_view delimiter : delimiters) {
        const std::size_t at = text.find(delimiter);
        if (at != std::u16string_view::npos) {
            return at;
        }
    }
    return std::u16string_view::npos;
}

constexpr std::array<std::u16string_view, 4> YearDelimiters = {u"年", u"/", u".", u"-"};
constexpr std::array<std::u16string_view, 3> DateSeparators = {u"/", u".", u"-"};

std::optional<std::int32_t> ReadInt32(std::u16string_view text) {
    std::int32_t value = 0;
    if (text.empty() || !System::TryParse(text, value)) {
        return std::nullopt;
    }
    return value;
}

// Whether `str` is «y/m/d» (or with '.' or '-') with a year below 100, a month
// of 1–12 and a day of 1–31.
bool IsShortNumericDate(std::u16string_view str) {
    for (const std::u16string_view separator : DateSeparators) {
        const std::size_t first = str.find(separator);
        if (first == std::u16string_view::npos) {
            continue;
        }
        const std::size_t second = str.find(separator, first + 1);
        if (second == std::u16string_view::npos) {
            return false;
        }
        const std::int32_t year = ToInt32(str.substr(0, first));
        const std::int32_t month = ToInt32(str.substr(first + 1, second - first - 1));
        const std::int32_t day = ToInt32(str.substr(second + 1));
        return year < 100 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    }
    return false;
}

std::u16string YearText(std::int64_t year, std::u16string_view rest) {
    std::u16string text = System::ToString(year);
    text.append(rest);
    return text;
}

// The text with a Japanese era year, or a two-digit year, replaced by the
// Gregorian year; nothing when neither is there.
std::optional<std::u16string> ConvertJapaneseYear(std::u16string_view str) {
    for (const Era& era : Eras) {
        std::u16string_view rest;
        if (str.starts_with(era.name)) {
            rest = str.substr(era.name.size());
        } else if (str.starts_with(era.letter)) {
            rest = str.substr(era.letter.size());
        } else {
            continue;
        }
        const std::size_t delimiter = FindFirstOf(rest, YearDelimiters);
        if (delimiter == std::u16string_view::npos) {
            continue;
        }
        const std::u16string_view yearText = rest.substr(0, delimiter);
        std::optional<std::int32_t> year;
        if (yearText == u"元" && rest.substr(delimiter).starts_with(u"年")) {
            year = 1;
        } else {
            year = ReadInt32(yearText);
        }
        if (!year) {
            continue;
        }
        return YearText(era.firstYear + *year - 1, rest.substr(delimiter));
    }
    const std::size_t delimiter = FindFirstOf(str, YearDelimiters);
    if (delimiter == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> year = ReadInt32(str.substr(0, delimiter));
    if (!year || *year >= 100) {
        return std::nullopt;
    }
    const std::int64_t century = System::DateTime::Now().Year() / 100 * 100;
    return YearText(century + *year, str.substr(delimiter));
}

bool TryParseInvariant(std::u16string_view str, System::DateTime& value) {
    System::DateTime parsed;
    if (!System::DateTime::TryParse(str, System::Globalization::CultureInfo::InvariantCulture(),
                                    System::Globalization::DateTimeStyles::None, parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

bool TryToDateTime(std::u16string_view str, System::DateTime& value) {
    return TryToDateTime(str, value, false);
}

bool TryToDateTime(std::u16string_view str, System::DateTime& value, bool isEnabledJapaneseYear) {
    if (str.empty()) {
        return false;
    }
    if (isEnabledJapaneseYear && IsShortNumericDate(str)) {
        if (const std::optional<std::u16string> converted = ConvertJapaneseYear(str)) {
            return TryToDateTime(*converted, value, false);
        }
    }
    if (TryParseInvariant(str, value)) {
        return true;
    }
    if (isEnabledJapaneseYear) {
        if (const std::optional<std::u16string> converted = ConvertJapaneseYear(str)) {
            return TryToDateTime(*converted, value, false);
        }
    }
    return false;
}

} // namespace Ostrel::Math::StringConvert
