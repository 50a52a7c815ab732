// Fuzzes the date and GUID readers and the date formatter: they must never
// crash; every date read must be valid and read back from its round-trip text
// to the same ticks and kind; every GUID read must read back from its text;
// a format string either formats or raises FormatException.
#include "FuzzInput.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Guid.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <cstdlib>
#include <string>

namespace {

using System::DateTime;
using System::Globalization::CultureInfo;
using System::Globalization::DateTimeStyles;

void CheckRoundTrip(const DateTime& value, const CultureInfo& culture) {
    if (value.Ticks() < 0 || value.Ticks() > DateTime::MaxValue.Ticks()) {
        std::abort();
    }
    const std::u16string text = value.ToString(u"o", culture);
    DateTime back;
    if (!DateTime::TryParse(text, culture, DateTimeStyles::RoundtripKind, back) ||
        back.Ticks() != value.Ticks() || back.Kind() != value.Kind()) {
        std::abort();
    }
    if (!DateTime::TryParseExact(text, u"o", culture, DateTimeStyles::RoundtripKind, back) ||
        back.Ticks() != value.Ticks()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data, size);
    static const CultureInfo japanese = CultureInfo::Japanese();

    for (const CultureInfo* culture : {&CultureInfo::InvariantCulture(), &japanese}) {
        DateTime value(12345);
        if (DateTime::TryParse(text, *culture, value)) {
            CheckRoundTrip(value, *culture);
        } else if (value != DateTime::MinValue) {
            std::abort(); // a failed TryParse gives MinValue
        }
        if (DateTime::TryParse(text, *culture, DateTimeStyles::AdjustToUniversal, value)) {
            CheckRoundTrip(value, *culture);
        }
        if (DateTime::TryParseExact(text, u"yyyy/MM/dd HH:mm:ss.FFFFFFF zzz", *culture,
                                    DateTimeStyles::AllowWhiteSpaces, value)) {
            CheckRoundTrip(value, *culture);
        }
        // The text as a format: a result or FormatException, nothing else.
        try {
            (void)DateTime(2026, 12, 22, 15, 5, 7, 123).ToString(text, *culture);
        } catch (const System::FormatException&) {
        }
        DateTime exact;
        if (DateTime::TryParseExact(u"2026/12/22 15:05:07", text, *culture, DateTimeStyles::None, exact)) {
            CheckRoundTrip(exact, *culture);
        }
    }

    System::Guid guid;
    if (System::Guid::TryParse(text, guid)) {
        for (const char16_t* format : {u"N", u"D", u"B", u"P", u"X"}) {
            if (System::Guid::Parse(guid.ToString(format)) != guid) {
                std::abort();
            }
        }
    } else if (guid != System::Guid::Empty) {
        std::abort();
    }
    return 0;
}
