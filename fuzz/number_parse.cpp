// Fuzzes the number readers: random text with random styles into every number
// type must never crash and, on failure, leave the result as it was; the "R"
// text of a random double and float, and the general text of a random decimal,
// must read back as the same value.
#include "FuzzInput.h"

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

using System::Decimal;
using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;

// A culture whose decimal point is "," and group separator a no-break space.
const CultureInfo& CommaCulture() {
    static const CultureInfo culture = [] {
        System::Globalization::NumberFormatInfo info;
        info.NumberDecimalSeparator = std::u16string(u",");
        info.NumberGroupSeparator = std::u16string(u"\u00A0");
        info.NegativeSign = std::u16string(u"\u2212");
        info.CurrencySymbol = std::u16string(u"\u20AC");
        return CultureInfo(u"xx-COMMA", info);
    }();
    return culture;
}

constexpr int AllStyles = 0x3FF;

bool SameBits(const Decimal& a, const Decimal& b) {
    return Decimal::GetBits(a) == Decimal::GetBits(b);
}

// Reads `text` into a `T` and checks that a failure leaves the result alone.
template <typename T>
void ReadOne(const std::u16string& text, NumberStyles style, const CultureInfo& culture, T sentinel) {
    T result = sentinel;
    if (!System::TryParse(text, style, culture, result)) {
        if constexpr (std::is_same_v<T, Decimal>) {
            if (!SameBits(result, sentinel)) {
                std::abort();
            }
        } else if (std::memcmp(&result, &sentinel, sizeof(T)) != 0) {
            std::abort();
        }
    }
}

template <typename T>
void RoundTrip(T value, const CultureInfo& culture) {
    if (!std::isfinite(value)) {
        return;
    }
    T back{};
    if (!System::TryParse(System::ToString(value, u"R", culture),
                          NumberStyles::Float | NumberStyles::AllowThousands, culture, back) ||
        !(back == value)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t header = 27; // style (2), culture (1), double (8), decimal (16)
    if (size < header) {
        return 0;
    }
    const int styleBits = (data[0] | (data[1] << 8)) & AllStyles;
    const CultureInfo& culture = (data[2] & 1) != 0 ? CultureInfo::InvariantCulture() : CommaCulture();
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 3, 8);
    std::uint32_t parts[4] = {};
    std::memcpy(parts, data + 11, 16);
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data + header, size - header);

    // Styles valid for each kind of type: no hex for floating types and
    // decimals, and hex only with the HexNumber styles for integers.
    const auto hex = static_cast<int>(NumberStyles::AllowHexSpecifier);
    const auto floatingStyle = static_cast<NumberStyles>(styleBits & ~hex);
    const auto integerStyle = static_cast<NumberStyles>(
        (styleBits & hex) != 0 ? styleBits & static_cast<int>(NumberStyles::HexNumber) : styleBits);

    ReadOne(text, floatingStyle, culture, 42.0);
    ReadOne(text, floatingStyle, culture, 42.0f);
    ReadOne(text, floatingStyle, culture, Decimal(42));
    ReadOne(text, integerStyle, culture, std::int32_t{42});
    ReadOne(text, integerStyle, culture, std::int64_t{42});
    ReadOne(text, integerStyle, culture, std::uint32_t{42});
    ReadOne(text, integerStyle, culture, std::uint64_t{42});
    ReadOne(text, integerStyle, culture, std::int16_t{42});
    ReadOne(text, integerStyle, culture, std::uint8_t{42});

    RoundTrip(std::bit_cast<double>(bits), culture);
    RoundTrip(std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 16)), culture);

    const Decimal m(static_cast<std::int32_t>(parts[0]), static_cast<std::int32_t>(parts[1]),
                    static_cast<std::int32_t>(parts[2]), (parts[3] & 1U) != 0,
                    static_cast<std::uint8_t>((parts[3] >> 8) % 29));
    Decimal back;
    if (!System::TryParse(m.ToString(culture), NumberStyles::Number, culture, back) || back != m ||
        back.Scale() != m.Scale()) {
        std::abort();
    }
    return 0;
}
