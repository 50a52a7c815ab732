// DateTime to text with .NET standard and custom date and time formats.
#include "ostrel/platform/DateTime.h"

#include "DateTimeCalendar.h"
#include "DateTimeText.h"
#include "LocalTime.h"

#include "ostrel/platform/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace System {
namespace {

using Globalization::CultureInfo;
using Globalization::DateTimeFormatInfo;

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// `value` in decimal with at least `minDigits` digits.
void AppendNumber(std::u16string& out, std::int64_t value, std::size_t minDigits) {
    char16_t digits[20];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (std::size_t i = count; i < minDigits; ++i) {
        out.push_back(u'0');
    }
    while (count > 0) {
        out.push_back(digits[--count]);
    }
}

// The offset as "+h", "+hh" or "+hh:mm" for one, two or more "z".
void AppendOffset(std::u16string& out, std::int64_t offsetTicks, std::size_t count) {
    out.push_back(offsetTicks < 0 ? u'-' : u'+');
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / DateTime::TicksPerMinute;
    AppendNumber(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out.push_back(u':');
        AppendNumber(out, minutes % 60, 2);
    }
}

// The offset that "z" prints: none for UTC, the local zone's otherwise.
std::int64_t LocalOffset(DateTime value) {
    return value.Kind() == DateTimeKind::Utc ? 0 : LocalTime::OffsetAtLocal(value.Ticks());
}

// The fraction of a second for `count` "f" (all digits) or "F" (trailing zeros
// dropped, and with no digit left the decimal point before it too).
void AppendFraction(std::u16string& out, DateTime value, char16_t letter, std::size_t count) {
    if (count > 7) {
        ThrowBadFormat();
    }
    std::int64_t fraction = value.Ticks() % DateTime::TicksPerSecond;
    for (std::size_t k = count; k < 7; ++k) {
        fraction /= 10;
    }
    std::size_t digits = count;
    if (letter == u'F') {
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0) {
            if (!out.empty() && out.back() == u'.') {
                out.pop_back();
            }
            return;
        }
    }
    AppendNumber(out, fraction, digits);
}

// The AM or PM designator: its first character for one "t".
void AppendDesignator(std::u16string& out, int hour, std::size_t count, const DateTimeFormatInfo& info) {
    const std::u16string& designator = hour < 12 ? info.AMDesignator : info.PMDesignator;
    if (count == 1) {
        if (!designator.empty()) {
            out.push_back(designator.front());
        }
    } else {
        out.append(designator);
    }
}

// The day as a number ("d", "dd") or as the name of its weekday ("ddd", "dddd").
void AppendDay(std::u16string& out, DateTime value, int day, std::size_t count,
               const DateTimeFormatInfo& info) {
    if (count <= 2) {
        AppendNumber(out, day, count);
        return;
    }
    const auto weekday = static_cast<std::size_t>(value.DayOfWeek());
    out.append(count == 3 ? info.AbbreviatedDayNames[weekday] : info.DayNames[weekday]);
}

// The month as a number ("M", "MM") or by name ("MMM", "MMMM").
void AppendMonth(std::u16string& out, int month, std::size_t count, const DateTimeFormatInfo& info) {
    if (count <= 2) {
        AppendNumber(out, month, count);
        return;
    }
    const auto index = static_cast<std::size_t>(month - 1);
    out.append(count == 3 ? info.AbbreviatedMonthNames[index] : info.MonthNames[index]);
}

// The time zone: "Z" for UTC, the local offset for local times, nothing otherwise.
void AppendKind(std::u16string& out, DateTime value) {
    if (value.Kind() == DateTimeKind::Utc) {
        out.push_back(u'Z');
    } else if (value.Kind() == DateTimeKind::Local) {
        AppendOffset(out, LocalOffset(value), 3);
    }
}

// One field of the custom format.
void AppendField(std::u16string& out, DateTime value, const Calendar::YearMonthDay& date,
                 const DateTimeText::FormatToken& token, const DateTimeFormatInfo& info) {
    const std::size_t count = token.Count;
    const int hour = value.Hour();
    switch (token.Letter) {
    case u'g':
        out.append(info.EraName);
        break;
    case u'h':
        AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, count >= 2 ? 2 : 1);
        break;
    case u'H':
        AppendNumber(out, hour, count >= 2 ? 2 : 1);
        break;
    case u'm':
        AppendNumber(out, value.Minute(), count >= 2 ? 2 : 1);
        break;
    case u's':
        AppendNumber(out, value.Second(), count >= 2 ? 2 : 1);
        break;
    case u'f':
    case u'F':
        AppendFraction(out, value, token.Letter, count);
        break;
    case u't':
        AppendDesignator(out, hour, count, info);
        break;
    case u'd':
        AppendDay(out, value, date.Day, count, info);
        break;
    case u'M':
        AppendMonth(out, date.Month, count, info);
        break;
    case u'y':
        AppendNumber(out, count <= 2 ? date.Year % 100 : date.Year, count);
        break;
    case u'z':
        AppendOffset(out, LocalOffset(value), count);
        break;
    case u'K':
        AppendKind(out, value); // one "K" at a time: "KK" prints the zone twice
        break;
    case u':':
        out.append(info.TimeSeparator);
        break;
    case u'/':
        out.append(info.DateSeparator);
        break;
    default:
        break;
    }
}

std::u16string FormatCustom(DateTime value, std::u16string_view format, const DateTimeFormatInfo& info) {
    const Calendar::YearMonthDay date = Calendar::TicksToDate(value.Ticks());
    std::u16string out;
    DateTimeText::FormatReader reader(format);
    DateTimeText::FormatToken token;
    for (;;) {
        const DateTimeText::FormatReader::Result result = reader.Next(token);
        if (result == DateTimeText::FormatReader::Result::End) {
            return out;
        }
        if (result == DateTimeText::FormatReader::Result::Malformed) {
            ThrowBadFormat();
        }
        if (token.Letter == 0) {
            out.append(token.Literal);
        } else {
            AppendField(out, value, date, token, info);
        }
    }
}

} // namespace

std::u16string DateTime::ToString() const {
    return ToString(u"G", CultureInfo::CurrentCulture());
}

std::u16string DateTime::ToString(const CultureInfo& culture) const {
    return ToString(u"G", culture);
}

std::u16string DateTime::ToString(std::u16string_view format) const {
    return ToString(format, CultureInfo::CurrentCulture());
}

std::u16string DateTime::ToString(std::u16string_view format, const CultureInfo& culture) const {
    if (format.empty()) {
        format = u"G";
    }
    if (format.size() == 1) {
        DateTimeText::StandardPattern standard;
        if (!DateTimeText::ExpandStandard(format.front(), culture.DateTimeFormat(), standard)) {
            ThrowBadFormat();
        }
        const DateTime value = standard.Universal ? ToUniversalTime() : *this;
        return FormatCustom(value, standard.Pattern, *standard.Info);
    }
    return FormatCustom(*this, format, culture.DateTimeFormat());
}

std::u16string DateTime::ToShortDateString() const {
    return ToString(u"d");
}

std::u16string DateTime::ToLongDateString() const {
    return ToString(u"D");
}

std::u16string DateTime::ToShortTimeString() const {
    return ToString(u"t");
}

std::u16string DateTime::ToLongTimeString() const {
    return ToString(u"T");
}

} // namespace System
