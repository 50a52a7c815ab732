// The lenient DateTime reader: the common date and time forms in any order of
// parts, white space free, as DateTime.Parse reads them.
#include "ostrel/platform/DateTime.h"

#include "DateTimeCalendar.h"
#include "DateTimeParsing.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace System {
namespace {

using Globalization::CultureInfo;
using Globalization::DateTimeFormatInfo;
using Globalization::DateTimeStyles;

// A number of the date part, with the "年", "月" or "日" that may mark it.
struct DateNumber {
    int Value = 0;
    std::size_t Digits = 0;
    char16_t Suffix = 0;
};

// The order of day, month and year in the culture's short date pattern.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

enum class WordKind { Month, DayName, Am, Pm, TimeMark, Utc };

struct Word {
    std::u16string_view Text;
    WordKind Kind;
    int Value;
};

// Everything read from the text, before the date is put together.
struct Parts {
    std::array<DateNumber, 3> Numbers{};
    std::size_t NumberCount = 0;
    int MonthName = 0;   // 1–12 when a month name was read
    int DayName = -1;    // 0–6 when a day name was read
    int Designator = -1; // 0 before noon, 1 after
    bool HasTime = false;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    std::int64_t FractionTicks = 0;
    DateTimeParsing::Zone Zone;
};

DateOrder OrderOf(const DateTimeFormatInfo& info) {
    for (const char16_t c : info.ShortDatePattern) {
        if (c == u'y') {
            return DateOrder::YearMonthDay;
        }
        if (c == u'd') {
            return DateOrder::DayMonthYear;
        }
        if (c == u'M') {
            return DateOrder::MonthDayYear;
        }
    }
    return DateOrder::MonthDayYear;
}

void AddNames(std::vector<Word>& words, const DateTimeFormatInfo& info) {
    for (int i = 0; i < 12; ++i) {
        words.push_back({info.MonthNames[static_cast<std::size_t>(i)], WordKind::Month, i + 1});
        words.push_back({info.AbbreviatedMonthNames[static_cast<std::size_t>(i)], WordKind::Month, i + 1});
    }
    for (int i = 0; i < 7; ++i) {
        words.push_back({info.DayNames[static_cast<std::size_t>(i)], WordKind::DayName, i});
        words.push_back({info.AbbreviatedDayNames[static_cast<std::size_t>(i)], WordKind::DayName, i});
    }
    words.push_back({info.AMDesignator, WordKind::Am, 0});
    words.push_back({info.PMDesignator, WordKind::Pm, 1});
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The longest word at `pos`. A word that ends in a Latin letter must not run on
// into another Latin letter ("Decx" is no month); CJK words may touch.
const Word* MatchWord(const std::vector<Word>& words, std::u16string_view text, std::size_t pos,
                      std::size_t& length) {
    const Word* best = nullptr;
    length = 0;
    for (const Word& word : words) {
        const std::size_t matched = DateTimeParsing::MatchIgnoreCase(text, pos, word.Text);
        if (matched <= length) {
            continue;
        }
        const std::size_t end = pos + matched;
        if (IsAsciiLetter(word.Text.back()) && end < text.size() && IsAsciiLetter(text[end])) {
            continue;
        }
        best = &word;
        length = matched;
    }
    return best;
}

bool IsDateSeparator(char16_t c, const DateTimeFormatInfo& info) {
    return c == u'/' || c == u'-' || c == u'.' ||
           (info.DateSeparator.size() == 1 && c == info.DateSeparator[0]);
}

// "H:mm", "H:mm:ss" or "H:mm:ss.fffffff" at `pos`.
bool ReadClockTime(std::u16string_view text, std::size_t& pos, Parts& parts) {
    using DateTimeParsing::ReadDigits;
    if (ReadDigits(text, pos, 2, parts.Hour) == 0 || pos >= text.size() || text[pos] != u':') {
        return false;
    }
    ++pos;
    if (ReadDigits(text, pos, 2, parts.Minute) == 0) {
        return false;
    }
    if (pos + 1 < text.size() && text[pos] == u':' && DateTimeParsing::IsDigit(text[pos + 1])) {
        ++pos;
        (void)ReadDigits(text, pos, 2, parts.Second);
        if (pos + 1 < text.size() && text[pos] == u'.' && DateTimeParsing::IsDigit(text[pos + 1])) {
            ++pos;
            int fraction = 0;
            std::size_t digits = ReadDigits(text, pos, 8, fraction);
            if (digits > 7) {
                return false;
            }
            std::int64_t ticks = fraction;
            for (; digits < 7; ++digits) {
                ticks *= 10;
            }
            parts.FractionTicks = ticks;
        }
    }
    return true;
}

// "H時", "H時m分" or "H時m分s秒" at `pos`.
bool ReadKanjiTime(std::u16string_view text, std::size_t& pos, Parts& parts) {
    using DateTimeParsing::ReadDigits;
    if (ReadDigits(text, pos, 2, parts.Hour) == 0 || pos >= text.size() || text[pos] != u'時') {
        return false;
    }
    ++pos;
    std::size_t p = pos;
    int value = 0;
    if (ReadDigits(text, p, 2, value) == 0 || p >= text.size() || text[p] != u'分') {
        return true;
    }
    parts.Minute = value;
    pos = ++p;
    if (ReadDigits(text, p, 2, value) == 0 || p >= text.size() || text[p] != u'秒') {
        return true;
    }
    parts.Second = value;
    pos = p + 1;
    return true;
}

// Whether a time ("10:05", "10時") starts at `pos`.
bool StartsTime(std::u16string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && end - pos < 3 && DateTimeParsing::IsDigit(text[end])) {
        ++end;
    }
    return end > pos && end < text.size() && (text[end] == u':' || text[end] == u'時');
}

bool Tokenize(std::u16string_view text, const DateTimeFormatInfo& info, Parts& parts) {
    std::vector<Word> words;
    words.reserve(96);
    AddNames(words, info);
    const DateTimeFormatInfo& invariant = CultureInfo::InvariantCulture().DateTimeFormat();
    if (&invariant != &info) {
        AddNames(words, invariant);
    }
    words.push_back({u"T", WordKind::TimeMark, 0});
    words.push_back({u"Z", WordKind::Utc, 0});
    words.push_back({u"GMT", WordKind::Utc, 0});
    words.push_back({u"UTC", WordKind::Utc, 0});

    // Every pass consumes at least one character or fails, so the loop ends.
    bool afterDateElement = false; // a date separator may follow
    std::size_t pos = 0;
    for (;;) {
        while (pos < text.size() && Char::IsWhiteSpace(text[pos])) {
            ++pos;
        }
        if (pos >= text.size()) {
            return true;
        }
        if (parts.Zone.Present) {
            return false; // the time zone ends the text
        }
        const char16_t c = text[pos];
        if (DateTimeParsing::IsDigit(c)) {
            std::size_t end = pos;
            while (end < text.size() && DateTimeParsing::IsDigit(text[end])) {
                ++end;
            }
            const char16_t after = end < text.size() ? text[end] : u'\0';
            if (after == u':' || after == u'時') {
                if (parts.HasTime ||
                    !(after == u':' ? ReadClockTime(text, pos, parts) : ReadKanjiTime(text, pos, parts))) {
                    return false;
                }
                parts.HasTime = true;
                afterDateElement = false;
                continue;
            }
            if (parts.NumberCount == parts.Numbers.size() || end - pos > 4) {
                return false;
            }
            DateNumber& number = parts.Numbers[parts.NumberCount++];
            number.Digits = DateTimeParsing::ReadDigits(text, pos, 4, number.Value);
            if (after == u'年' || after == u'月' || after == u'日') {
                number.Suffix = after;
                ++pos;
            }
            afterDateElement = number.Suffix == 0;
            continue;
        }
        if (afterDateElement && IsDateSeparator(c, info) && pos + 1 < text.size() &&
            (DateTimeParsing::IsDigit(text[pos + 1]) || Char::IsLetter(text[pos + 1]))) {
            ++pos;
            afterDateElement = false;
            continue;
        }
        afterDateElement = false;
        if (c == u',') {
            ++pos;
            continue;
        }
        if ((c == u'+' || c == u'-') && parts.HasTime && !parts.Zone.Present) {
            if (!DateTimeParsing::ReadOffset(text, pos, parts.Zone)) {
                return false;
            }
            continue;
        }
        std::size_t length = 0;
        const Word* word = Char::IsLetter(c) ? MatchWord(words, text, pos, length) : nullptr;
        if (word == nullptr) {
            return false;
        }
        switch (word->Kind) {
        case WordKind::Month:
            if (parts.MonthName != 0) {
                return false;
            }
            parts.MonthName = word->Value;
            afterDateElement = true;
            break;
        case WordKind::DayName:
            if (parts.DayName >= 0) {
                return false;
            }
            parts.DayName = word->Value;
            break;
        case WordKind::Am:
        case WordKind::Pm:
            if (parts.Designator >= 0) {
                return false;
            }
            parts.Designator = word->Value;
            break;
        case WordKind::TimeMark:
            // "T" only stands between a date and its time.
            if ((parts.NumberCount == 0 && parts.MonthName == 0) || parts.HasTime ||
                !StartsTime(text, pos + 1)) {
                return false;
            }
            break;
        case WordKind::Utc:
            if (!parts.HasTime) {
                return false;
            }
            parts.Zone.Present = true;
            parts.Zone.UtcDesignator = true;
            parts.Zone.OffsetTicks = 0;
            break;
        }
        pos += length;
    }
}

int YearOf(const DateNumber& number) {
    return number.Digits <= 2 ? DateTimeParsing::FourDigitYear(number.Value) : number.Value;
}

bool IsYearLike(const DateNumber& number) {
    return number.Digits >= 3;
}

// The day from numbers marked with "年", "月" and "日".
bool ResolveMarkedDate(const Parts& parts, int currentYear, int& year, int& month, int& day) {
    int marked[3] = {-1, -1, -1}; // year, month, day
    for (std::size_t i = 0; i < parts.NumberCount; ++i) {
        const DateNumber& number = parts.Numbers[i];
        const int slot =
            number.Suffix == u'年' ? 0 : (number.Suffix == u'月' ? 1 : (number.Suffix == u'日' ? 2 : -1));
        if (slot < 0 || marked[slot] >= 0 || (slot > 0 && number.Digits > 2)) {
            return false;
        }
        marked[slot] = slot == 0 ? YearOf(number) : number.Value;
    }
    if (parts.MonthName != 0 || marked[1] < 0) {
        return false;
    }
    year = marked[0] >= 0 ? marked[0] : currentYear;
    month = marked[1];
    day = marked[2] >= 0 ? marked[2] : 1;
    return true;
}

bool ResolveDate(const Parts& parts, DateOrder order, int currentYear, int& year, int& month, int& day) {
    const auto& n = parts.Numbers;
    for (std::size_t i = 0; i < parts.NumberCount; ++i) {
        if (n[i].Suffix != 0) {
            return ResolveMarkedDate(parts, currentYear, year, month, day);
        }
    }
    if (parts.MonthName != 0) {
        month = parts.MonthName;
        if (parts.NumberCount == 1) {
            // "December 2026" is the first of the month, "Dec 22" this year's day.
            year = IsYearLike(n[0]) ? n[0].Value : currentYear;
            day = IsYearLike(n[0]) ? 1 : n[0].Value;
            return n[0].Digits <= 2 || IsYearLike(n[0]);
        }
        if (parts.NumberCount == 2) {
            const bool yearFirst = IsYearLike(n[0]);
            const DateNumber& dayNumber = yearFirst ? n[1] : n[0];
            year = YearOf(yearFirst ? n[0] : n[1]);
            day = dayNumber.Value;
            return dayNumber.Digits <= 2;
        }
        return false;
    }
    std::size_t yearIndex = 0;
    std::size_t monthIndex = 0;
    std::size_t dayIndex = 0;
    if (parts.NumberCount == 2) {
        if (IsYearLike(n[0]) || IsYearLike(n[1])) {
            yearIndex = IsYearLike(n[0]) ? 0 : 1;
            monthIndex = 1 - yearIndex;
            if (n[monthIndex].Digits > 2) {
                return false;
            }
            year = n[yearIndex].Value;
            month = n[monthIndex].Value;
            day = 1;
            return true;
        }
        year = currentYear;
        month = n[0].Value;
        day = n[1].Value;
        return true;
    }
    if (parts.NumberCount != 3) {
        return false;
    }
    if (IsYearLike(n[0])) {
        order = DateOrder::YearMonthDay;
    } else if (IsYearLike(n[2]) && order == DateOrder::YearMonthDay) {
        order = DateOrder::MonthDayYear;
    }
    switch (order) {
    case DateOrder::YearMonthDay:
        yearIndex = 0, monthIndex = 1, dayIndex = 2;
        break;
    case DateOrder::MonthDayYear:
        monthIndex = 0, dayIndex = 1, yearIndex = 2;
        break;
    case DateOrder::DayMonthYear:
        dayIndex = 0, monthIndex = 1, yearIndex = 2;
        break;
    }
    if (n[monthIndex].Digits > 2 || n[dayIndex].Digits > 2) {
        return false;
    }
    year = YearOf(n[yearIndex]);
    month = n[monthIndex].Value;
    day = n[dayIndex].Value;
    return true;
}

bool Read(std::u16string_view text, const CultureInfo& culture, DateTimeStyles styles, DateTime& result) {
    const DateTimeFormatInfo& info = culture.DateTimeFormat();
    Parts parts;
    if (!Tokenize(text, info, parts)) {
        return false;
    }
    const bool hasDate = parts.NumberCount > 0 || parts.MonthName != 0;
    if (!hasDate && !parts.HasTime) {
        return false;
    }
    std::int64_t dateTicks = 0;
    if (hasDate) {
        int year = 0;
        int month = 0;
        int day = 0;
        if (!ResolveDate(parts, OrderOf(info), DateTime::Now().Year(), year, month, day) ||
            !Calendar::IsValidDate(year, month, day)) {
            return false;
        }
        dateTicks = Calendar::DateToTicks(year, month, day);
    } else if (parts.DayName >= 0) {
        return false;
    } else if (!Globalization::HasFlag(styles, DateTimeStyles::NoCurrentDateDefault)) {
        dateTicks = DateTime::Now().Date().Ticks();
    }
    if (parts.Designator >= 0) {
        if (!parts.HasTime || parts.Hour > 12) {
            return false;
        }
        parts.Hour = parts.Hour % 12 + (parts.Designator == 1 ? 12 : 0);
    }
    if (parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59) {
        return false;
    }
    if (parts.DayName >= 0 && static_cast<int>(DateTime(dateTicks).DayOfWeek()) != parts.DayName) {
        return false;
    }
    const std::int64_t ticks =
        dateTicks + Calendar::TimeToTicks(parts.Hour, parts.Minute, parts.Second) + parts.FractionTicks;
    return DateTimeParsing::Finish(ticks, parts.Zone, styles, result);
}

} // namespace

bool DateTime::TryParse(std::u16string_view s, const CultureInfo& culture, DateTimeStyles styles,
                        DateTime& result) {
    DateTimeParsing::ValidateStyles(styles);
    if (!Read(s, culture, styles, result)) {
        result = DateTime();
        return false;
    }
    return true;
}

bool DateTime::TryParse(std::u16string_view s, const CultureInfo& culture, DateTime& result) {
    return TryParse(s, culture, DateTimeStyles::None, result);
}

bool DateTime::TryParse(std::u16string_view s, DateTime& result) {
    return TryParse(s, CultureInfo::CurrentCulture(), DateTimeStyles::None, result);
}

DateTime DateTime::Parse(std::u16string_view s, const CultureInfo& culture, DateTimeStyles styles) {
    DateTime result;
    if (!TryParse(s, culture, styles, result)) {
        throw FormatException("The string was not recognized as a valid DateTime.");
    }
    return result;
}

DateTime DateTime::Parse(std::u16string_view s) {
    return Parse(s, CultureInfo::CurrentCulture());
}

} // namespace System
