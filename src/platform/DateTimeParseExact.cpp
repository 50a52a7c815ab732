// The exact DateTime reader: text that matches a standard or custom format,
// as DateTime.ParseExact reads it.
#include "ostrel/platform/DateTime.h"

#include "DateTimeCalendar.h"
#include "DateTimeParsing.h"
#include "DateTimeText.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace System {
namespace {

using Globalization::CultureInfo;
using Globalization::DateTimeFormatInfo;
using Globalization::DateTimeStyles;
using Globalization::HasFlag;

// The fields read from the text; −1 where the format had none.
struct Fields {
    int Year = -1;
    int Month = -1;
    int Day = -1;
    int DayName = -1;
    int Hour = -1;
    int Minute = -1;
    int Second = -1;
    std::int64_t FractionTicks = -1;
    int Designator = -1;
    DateTimeParsing::Zone Zone;
};

// Stores a field; a field read twice must read the same both times.
template <typename T>
bool Set(T& field, T value) {
    if (field >= 0 && field != value) {
        return false;
    }
    field = value;
    return true;
}

// One or two digits for a single letter, exactly `count` digits otherwise.
bool ReadField(std::u16string_view text, std::size_t& pos, std::size_t count, int& value) {
    const std::size_t read = DateTimeParsing::ReadDigits(text, pos, count == 1 ? 2 : count, value);
    return count == 1 ? read >= 1 : read == count;
}

// The longest of `names` at `pos`, as its index.
template <std::size_t N>
bool ReadName(std::u16string_view text, std::size_t& pos, const std::array<std::u16string, N>& names,
              std::size_t used, int& index) {
    std::size_t best = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const std::size_t length = DateTimeParsing::MatchIgnoreCase(text, pos, names[i]);
        if (length > best) {
            best = length;
            index = static_cast<int>(i);
        }
    }
    pos += best;
    return best > 0;
}

bool ReadDesignator(std::u16string_view text, std::size_t& pos, const DateTimeFormatInfo& info,
                    std::size_t count, int& designator) {
    const std::u16string_view am = info.AMDesignator;
    const std::u16string_view pm = info.PMDesignator;
    const std::size_t amLength =
        DateTimeParsing::MatchIgnoreCase(text, pos, count == 1 ? am.substr(0, 1) : am);
    const std::size_t pmLength =
        DateTimeParsing::MatchIgnoreCase(text, pos, count == 1 ? pm.substr(0, 1) : pm);
    if (amLength == 0 && pmLength == 0) {
        return false;
    }
    designator = pmLength > amLength ? 1 : 0;
    pos += pmLength > amLength ? pmLength : amLength;
    return true;
}

// "±h" for "z", "±hh" for "zz" (no minutes).
bool ReadShortOffset(std::u16string_view text, std::size_t& pos, std::size_t count,
                     DateTimeParsing::Zone& zone) {
    if (pos >= text.size() || (text[pos] != u'+' && text[pos] != u'-')) {
        return false;
    }
    const bool negative = text[pos] == u'-';
    std::size_t p = pos + 1;
    int hours = 0;
    if (!ReadField(text, p, count, hours) || hours > 14) {
        return false;
    }
    zone.Present = true;
    zone.OffsetTicks = (negative ? -hours : hours) * DateTime::TicksPerHour;
    pos = p;
    return true;
}

void SkipWhite(std::u16string_view text, std::size_t& pos) {
    while (pos < text.size() && Char::IsWhiteSpace(text[pos])) {
        ++pos;
    }
}

bool MatchLiteral(std::u16string_view text, std::size_t& pos, std::u16string_view literal) {
    if (text.substr(pos, literal.size()) != literal) {
        return false;
    }
    pos += literal.size();
    return true;
}

// The month as a number ("M", "MM") or by name ("MMM", "MMMM").
bool ReadMonth(std::u16string_view text, std::size_t& pos, std::size_t count, const DateTimeFormatInfo& info,
               Fields& fields) {
    int value = 0;
    if (count <= 2) {
        return ReadField(text, pos, count, value) && Set(fields.Month, value);
    }
    return ReadName(text, pos, count == 3 ? info.AbbreviatedMonthNames : info.MonthNames, 12, value) &&
           Set(fields.Month, value + 1);
}

// The day as a number ("d", "dd") or the name of its weekday ("ddd", "dddd").
bool ReadDay(std::u16string_view text, std::size_t& pos, std::size_t count, const DateTimeFormatInfo& info,
             Fields& fields) {
    int value = 0;
    if (count <= 2) {
        return ReadField(text, pos, count, value) && Set(fields.Day, value);
    }
    return ReadName(text, pos, count == 3 ? info.AbbreviatedDayNames : info.DayNames, 7, value) &&
           Set(fields.DayName, value);
}

// The fraction of a second: exactly `count` digits for "f", up to `count` for "F".
bool ReadFraction(std::u16string_view text, std::size_t& pos, char16_t letter, std::size_t count,
                  Fields& fields) {
    if (count > 7) {
        return false;
    }
    int value = 0;
    std::size_t digits = DateTimeParsing::ReadDigits(text, pos, count, value);
    if (letter == u'f' && digits != count) {
        return false;
    }
    std::int64_t ticks = value;
    for (; digits < 7; ++digits) {
        ticks *= 10;
    }
    return Set(fields.FractionTicks, ticks);
}

// "Z" or an offset, or nothing, for "K".
bool ReadKind(std::u16string_view text, std::size_t& pos, Fields& fields) {
    if (pos < text.size() && text[pos] == u'Z') {
        if (fields.Zone.Present) {
            return false;
        }
        ++pos;
        fields.Zone.Present = true;
        fields.Zone.UtcDesignator = true;
        return true;
    }
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        return !fields.Zone.Present && DateTimeParsing::ReadOffset(text, pos, fields.Zone);
    }
    return true;
}

// A number of one or two digits ("h", "hh" and longer runs read two).
bool ReadClockField(std::u16string_view text, std::size_t& pos, std::size_t count, int& field) {
    int value = 0;
    return ReadField(text, pos, count > 2 ? 2 : count, value) && Set(field, value);
}

// One field of the format at `pos`.
bool ReadFieldToken(std::u16string_view text, std::size_t& pos, const DateTimeText::FormatToken& token,
                    const DateTimeFormatInfo& info, Fields& fields) {
    const std::size_t count = token.Count;
    int value = 0;
    switch (token.Letter) {
    case u'y':
        return ReadField(text, pos, count, value) &&
               Set(fields.Year, count <= 2 ? DateTimeParsing::FourDigitYear(value) : value);
    case u'M':
        return ReadMonth(text, pos, count, info, fields);
    case u'd':
        return ReadDay(text, pos, count, info, fields);
    case u'h':
    case u'H':
        return ReadClockField(text, pos, count, fields.Hour) && (token.Letter == u'H' || fields.Hour <= 12);
    case u'm':
        return ReadClockField(text, pos, count, fields.Minute);
    case u's':
        return ReadClockField(text, pos, count, fields.Second);
    case u'f':
    case u'F':
        return ReadFraction(text, pos, token.Letter, count, fields);
    case u't':
        return ReadDesignator(text, pos, info, count, value) && Set(fields.Designator, value);
    case u'z':
        return !fields.Zone.Present && (count >= 3 ? DateTimeParsing::ReadOffset(text, pos, fields.Zone)
                                                   : ReadShortOffset(text, pos, count, fields.Zone));
    case u'K':
        return ReadKind(text, pos, fields);
    case u'g': {
        const std::size_t length = DateTimeParsing::MatchIgnoreCase(text, pos, info.EraName);
        pos += length;
        return length > 0;
    }
    case u':':
        return MatchLiteral(text, pos, info.TimeSeparator);
    case u'/':
        return MatchLiteral(text, pos, info.DateSeparator);
    default:
        return false;
    }
}

// The literal text of the format at `pos`; with `innerWhite`, white space in
// the literal (not an escaped character) matches any run of white space.
bool ReadLiteralToken(std::u16string_view text, std::size_t& pos, const DateTimeText::FormatToken& token,
                      bool innerWhite) {
    for (const char16_t ch : token.Literal) {
        if (innerWhite && !token.Escaped && Char::IsWhiteSpace(ch)) {
            SkipWhite(text, pos);
        } else if (pos >= text.size() || text[pos++] != ch) {
            return false;
        }
    }
    return true;
}

bool MatchFormat(std::u16string_view text, std::u16string_view format, const DateTimeFormatInfo& info,
                 DateTimeStyles styles, Fields& fields) {
    const bool innerWhite = HasFlag(styles, DateTimeStyles::AllowInnerWhite);
    std::size_t pos = 0;
    if (HasFlag(styles, DateTimeStyles::AllowLeadingWhite)) {
        SkipWhite(text, pos);
    }
    DateTimeText::FormatReader reader(format);
    DateTimeText::FormatToken token;
    for (;;) {
        const DateTimeText::FormatReader::Result result = reader.Next(token);
        if (result == DateTimeText::FormatReader::Result::Malformed) {
            return false;
        }
        if (result == DateTimeText::FormatReader::Result::End) {
            break;
        }
        const bool matched = token.Letter == 0 ? ReadLiteralToken(text, pos, token, innerWhite)
                                               : ReadFieldToken(text, pos, token, info, fields);
        if (!matched) {
            return false;
        }
    }
    if (HasFlag(styles, DateTimeStyles::AllowTrailingWhite)) {
        SkipWhite(text, pos);
    }
    return pos == text.size();
}

bool ReadExact(std::u16string_view text, std::u16string_view format, const CultureInfo& culture,
               DateTimeStyles styles, DateTime& result) {
    if (format.empty()) {
        return false;
    }
    const DateTimeFormatInfo* info = &culture.DateTimeFormat();
    DateTimeText::StandardPattern standard;
    if (format.size() == 1) {
        if (!DateTimeText::ExpandStandard(format.front(), *info, standard)) {
            return false;
        }
        format = standard.Pattern;
        info = standard.Info;
    }
    Fields fields;
    if (!MatchFormat(text, format, *info, styles, fields)) {
        return false;
    }

    int year = fields.Year;
    int month = fields.Month;
    int day = fields.Day;
    if (year < 0 && month < 0 && day < 0) {
        if (HasFlag(styles, DateTimeStyles::NoCurrentDateDefault)) {
            year = month = day = 1;
        } else {
            const DateTime today = DateTime::Now();
            year = today.Year();
            month = today.Month();
            day = today.Day();
        }
    } else {
        year = year >= 0 ? year : DateTime::Now().Year();
        month = month >= 0 ? month : 1;
        day = day >= 0 ? day : 1;
    }
    if (!Calendar::IsValidDate(year, month, day)) {
        return false;
    }
    int hour = fields.Hour >= 0 ? fields.Hour : 0;
    if (fields.Designator >= 0) {
        if (hour > 12) {
            return false;
        }
        hour = hour % 12 + (fields.Designator == 1 ? 12 : 0);
    }
    const int minute = fields.Minute >= 0 ? fields.Minute : 0;
    const int second = fields.Second >= 0 ? fields.Second : 0;
    if (hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    const std::int64_t dateTicks = Calendar::DateToTicks(year, month, day);
    if (fields.DayName >= 0 && static_cast<int>(DateTime(dateTicks).DayOfWeek()) != fields.DayName) {
        return false;
    }
    DateTimeParsing::Zone zone = fields.Zone;
    if (standard.Universal && !zone.Present) {
        zone.Present = true;
        zone.UtcDesignator = true;
    }
    const std::int64_t ticks = dateTicks + Calendar::TimeToTicks(hour, minute, second) +
                               (fields.FractionTicks >= 0 ? fields.FractionTicks : 0);
    return DateTimeParsing::Finish(ticks, zone, styles, result);
}

} // namespace

bool DateTime::TryParseExact(std::u16string_view s, std::span<const std::u16string_view> formats,
                             const CultureInfo& culture, DateTimeStyles styles, DateTime& result) {
    DateTimeParsing::ValidateStyles(styles);
    for (const std::u16string_view format : formats) {
        if (ReadExact(s, format, culture, styles, result)) {
            return true;
        }
    }
    result = DateTime();
    return false;
}

bool DateTime::TryParseExact(std::u16string_view s, std::u16string_view format, const CultureInfo& culture,
                             DateTimeStyles styles, DateTime& result) {
    return TryParseExact(s, std::span<const std::u16string_view>(&format, 1), culture, styles, result);
}

DateTime DateTime::ParseExact(std::u16string_view s, std::span<const std::u16string_view> formats,
                              const CultureInfo& culture, DateTimeStyles styles) {
    DateTime result;
    if (!TryParseExact(s, formats, culture, styles, result)) {
        throw FormatException("The string was not recognized as a valid DateTime.");
    }
    return result;
}

DateTime DateTime::ParseExact(std::u16string_view s, std::u16string_view format, const CultureInfo& culture,
                              DateTimeStyles styles) {
    return ParseExact(s, std::span<const std::u16string_view>(&format, 1), culture, styles);
}

} // namespace System
