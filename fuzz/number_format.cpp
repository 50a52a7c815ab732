// Fuzzes the number formats: a random format string, with values of every
// number type, through ToString and String::Format. Each call must return or
// raise FormatException (nothing else, no crash), and a single value's text
// must stay within a bound linear in the format's length.
#include "FuzzInput.h"

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using System::Globalization::CultureInfo;

// Longer symbols than the invariant culture's, to stress the layouts.
const CultureInfo& OddCulture() {
    static const CultureInfo culture = [] {
        System::Globalization::NumberFormatInfo info;
        info.NumberDecimalSeparator = std::u16string(u",,");
        info.NumberGroupSeparator = std::u16string(u"\u00A0");
        info.NumberGroupSizes = {1, 2, 0};
        info.NegativeSign = std::u16string(u"\u2212");
        info.PercentSymbol = std::u16string(u"pc");
        info.CurrencySymbol = std::u16string(u"EUR");
        info.CurrencyNegativePattern = 16;
        info.PercentNegativePattern = 11;
        return CultureInfo(u"xx-ODD", info);
    }();
    return culture;
}

template <typename T>
void FormatOne(T value, const std::u16string& format, const CultureInfo& culture) {
    // Every character of a custom format prints at most a symbol (two code
    // units here) and three digits of scaling; the digits themselves and a
    // standard format's output stay below 1024.
    const std::size_t bound = 1024 + 8 * format.size();
    try {
        if (System::ToString(value, format, culture).size() > bound) {
            std::abort();
        }
    } catch (const System::FormatException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t header = 17; // 16 bytes of value bits, one of choices
    if (size < header) {
        return 0;
    }
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, data, 8);
    std::memcpy(&b, data + 8, 8);
    const std::uint8_t choice = data[16];
    const std::u16string format = Ostrel::Fuzz::AsUtf16(data + header, size - header);
    const CultureInfo& culture = (choice & 1) != 0 ? CultureInfo::InvariantCulture() : OddCulture();

    const double d = std::bit_cast<double>(a);
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(b));
    const System::Decimal m(static_cast<std::int32_t>(a), static_cast<std::int32_t>(a >> 32),
                            static_cast<std::int32_t>(b), (choice & 2) != 0,
                            static_cast<std::uint8_t>((b >> 32) % 29));
    FormatOne(d, format, culture);
    FormatOne(f, format, culture);
    FormatOne(static_cast<std::int32_t>(b), format, culture);
    FormatOne(static_cast<std::int64_t>(a), format, culture);
    FormatOne(static_cast<std::uint32_t>(a), format, culture);
    FormatOne(b, format, culture);
    FormatOne(m, format, culture);

    const std::array<System::FormatArg, 12> args{d,
                                                 f,
                                                 static_cast<std::int32_t>(b),
                                                 static_cast<std::int64_t>(a),
                                                 static_cast<std::uint64_t>(b),
                                                 static_cast<std::int8_t>(a),
                                                 static_cast<std::uint16_t>(b),
                                                 m,
                                                 (choice & 4) != 0,
                                                 static_cast<char16_t>(b),
                                                 std::u16string_view(u"text"),
                                                 System::FormatArg()};
    try {
        // An item of width w needs at least w's digits and "{0,}": ten code
        // units reach the largest width, 999999.
        const std::u16string text = System::String::Format(culture, format, args);
        if (text.size() > 1024 + 100000 * format.size()) {
            std::abort();
        }
    } catch (const System::FormatException&) {
    }
    return 0;
}
