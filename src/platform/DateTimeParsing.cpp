#include "DateTimeParsing.h"

#include "LocalTime.h"

#include "ostrel/platform/Exceptions.h"

#include <unicode/uchar.h>

namespace System::DateTimeParsing {
namespace {

using Globalization::DateTimeStyles;
using Globalization::HasFlag;

constexpr std::int64_t MaxTicks = DateTime::MaxValue.Ticks();

bool InRange(std::int64_t ticks) {
    return ticks >= 0 && ticks <= MaxTicks;
}

} // namespace

void ValidateStyles(DateTimeStyles styles) {
    if ((static_cast<int>(styles) & ~0xFF) != 0) {
        throw ArgumentException("An undefined DateTimeStyles value is being used.", "styles");
    }
    if (HasFlag(styles, DateTimeStyles::AssumeLocal) && HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
        throw ArgumentException(
            "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.", "styles");
    }
    if (HasFlag(styles, DateTimeStyles::RoundtripKind) &&
        (static_cast<int>(styles & (DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal |
                                    DateTimeStyles::AdjustToUniversal)) != 0)) {
        throw ArgumentException("The DateTimeStyles value RoundtripKind cannot be used with the values "
                                "AssumeLocal, AssumeUniversal or AdjustToUniversal.",
                                "styles");
    }
}

bool Finish(std::int64_t ticks, const Zone& zone, DateTimeStyles styles, DateTime& result) {
    const bool toUniversal = HasFlag(styles, DateTimeStyles::AdjustToUniversal);
    Zone effective = zone;
    if (!effective.Present) {
        if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
            if (!toUniversal) {
                result = DateTime(ticks, DateTimeKind::Local);
                return true;
            }
            const std::int64_t utc = ticks - LocalTime::OffsetAtLocal(ticks);
            if (!InRange(utc)) {
                return false;
            }
            result = DateTime(utc, DateTimeKind::Utc);
            return true;
        }
        if (!HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
            result = DateTime(ticks, DateTimeKind::Unspecified);
            return true;
        }
        effective.Present = true;
        effective.OffsetTicks = 0;
    }
    if (HasFlag(styles, DateTimeStyles::RoundtripKind) && effective.UtcDesignator) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    const std::int64_t utc = ticks - effective.OffsetTicks;
    if (!InRange(utc)) {
        return false;
    }
    if (toUniversal) {
        result = DateTime(utc, DateTimeKind::Utc);
        return true;
    }
    const std::int64_t local = utc + LocalTime::OffsetAtUtc(utc);
    if (!InRange(local)) {
        return false;
    }
    result = DateTime(local, DateTimeKind::Local);
    return true;
}

std::size_t ReadDigits(std::u16string_view text, std::size_t& pos, std::size_t maxDigits, int& value) {
    if (maxDigits > 9) {
        maxDigits = 9;
    }
    std::size_t count = 0;
    value = 0;
    while (count < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos++] - u'0');
        ++count;
    }
    return count;
}

std::size_t MatchIgnoreCase(std::u16string_view text, std::size_t pos, std::u16string_view word) {
    if (word.empty() || pos > text.size() || text.size() - pos < word.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char16_t a = text[pos + i];
        const char16_t b = word[i];
        if (a != b && u_foldCase(a, U_FOLD_CASE_DEFAULT) != u_foldCase(b, U_FOLD_CASE_DEFAULT)) {
            return 0;
        }
    }
    return word.size();
}

bool ReadOffset(std::u16string_view text, std::size_t& pos, Zone& zone) {
    std::size_t p = pos;
    if (p >= text.size() || (text[p] != u'+' && text[p] != u'-')) {
        return false;
    }
    const bool negative = text[p++] == u'-';
    int hours = 0;
    int minutes = 0;
    const std::size_t digits = ReadDigits(text, p, 4, hours);
    if (digits == 4) {
        minutes = hours % 100;
        hours /= 100;
    } else if (digits == 1 || digits == 2) {
        if (p < text.size() && text[p] == u':') {
            ++p;
            if (ReadDigits(text, p, 2, minutes) != 2) {
                return false;
            }
        }
    } else {
        return false;
    }
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) {
        return false;
    }
    const std::int64_t ticks = (hours * 60 + minutes) * DateTime::TicksPerMinute;
    zone.Present = true;
    zone.UtcDesignator = false;
    zone.OffsetTicks = negative ? -ticks : ticks;
    pos = p;
    return true;
}

} // namespace System::DateTimeParsing
