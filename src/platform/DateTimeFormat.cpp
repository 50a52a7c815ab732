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

std::u16string FormatCustom(DateTime value, std::u16string_view format, const DateTimeFormatInfo& info) {
    const Calendar::YearMonthDay date = Calendar::TicksToDate(value.Ticks());
    const int hour = value.Hour();
    std::u16string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char16_t ch = format[i];
        std::size_t count = DateTimeText::RepeatCount(format, i);
        std::size_t next = i + count;
        if (ch == u'%') {
            // "%c" is the one-letter custom format "c".
            if (i + 1 >= format.size() || format[i + 1] == u'%') {
                ThrowBadFormat();
            }
            ch = format[++i];
            count = 1;
            next = i + 1;
        }
        switch (ch) {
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
        case u'F': {
            if (count > 7) {
                ThrowBadFormat();
            }
            std::int64_t fraction = value.Ticks() % DateTime::TicksPerSecond;
            for (std::size_t k = count; k < 7; ++k) {
                fraction /= 10;
            }
            std::size_t digits = count;
            if (ch == u'F') {
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
                if (digits == 0) {
                    // An empty fraction takes its decimal point with it.
                    if (!out.empty() && out.back() == u'.') {
                        out.pop_back();
                    }
                    break;
                }
            }
            AppendNumber(out, fraction, digits);
            break;
        }
        case u't': {
            const std::u16string& designator = hour < 12 ? info.AMDesignator : info.PMDesignator;
            if (count == 1) {
                if (!designator.empty()) {
                    out.push_back(designator.front());
                }
            } else {
                out.append(designator);
            }
            break;
        }
        case u'd':
            if (count <= 2) {
                AppendNumber(out, date.Day, count);
            } else {
                const auto day = static_cast<std::size_t>(value.DayOfWeek());
                out.append(count == 3 ? info.AbbreviatedDayNames[day] : info.DayNames[day]);
            }
            break;
        case u'M':
            if (count <= 2) {
                AppendNumber(out, date.Month, count);
            } else {
                const auto month = static_cast<std::size_t>(date.Month - 1);
                out.append(count == 3 ? info.AbbreviatedMonthNames[month] : info.MonthNames[month]);
            }
            break;
        case u'y':
            AppendNumber(out, count <= 2 ? date.Year % 100 : date.Year, count);
            break;
        case u'z':
            AppendOffset(out, LocalOffset(value), count);
            break;
        case u'K':
            // One "K" at a time: "KK" prints the zone twice.
            next = i + 1;
            if (value.Kind() == DateTimeKind::Utc) {
                out.push_back(u'Z');
            } else if (value.Kind() == DateTimeKind::Local) {
                AppendOffset(out, LocalOffset(value), 3);
            }
            break;
        case u':':
            next = i + 1;
            out.append(info.TimeSeparator);
            break;
        case u'/':
            next = i + 1;
            out.append(info.DateSeparator);
            break;
        case u'\'':
        case u'"': {
            // A quoted literal; a backslash inside takes the next character as is.
            std::size_t k = i + 1;
            for (;;) {
                if (k >= format.size()) {
                    ThrowBadFormat();
                }
                if (format[k] == ch) {
                    break;
                }
                if (format[k] == u'\\') {
                    if (++k >= format.size()) {
                        ThrowBadFormat();
                    }
                }
                out.push_back(format[k++]);
            }
            next = k + 1;
            break;
        }
        case u'\\':
            if (i + 1 >= format.size()) {
                ThrowBadFormat();
            }
            out.push_back(format[i + 1]);
            next = i + 2;
            break;
        default:
            next = i + 1;
            out.push_back(ch);
            break;
        }
        i = next;
    }
    return out;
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
