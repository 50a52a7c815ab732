#include "ostrel/text/StringConvertGuid.h"

#include <array>
#include <cstdint>

namespace Ostrel::Math::StringConvert {
namespace {

// The six numbers of the text, most significant first: 8 bits in 2 digits, then 5 × 24 bits in 4 digits.
constexpr std::array<int, 6> DigitCounts = {2, 4, 4, 4, 4, 4};
constexpr std::size_t TextLength = 22;

constexpr std::uint32_t Byte(const std::array<std::uint8_t, 16>& b, int i) {
    return b[static_cast<std::size_t>(i)];
}

// Digit values of the ASCII code units, −1 outside the alphabet.
constexpr std::array<std::int8_t, 128> DigitTable = [] {
    std::array<std::int8_t, 128> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < uidConversionTable64.size(); ++i) {
        table[uidConversionTable64[i]] = static_cast<std::int8_t>(i);
    }
    return table;
}();

// The digit value of `c`, −1 outside the alphabet: the whole code unit counts,
// so U+0141 is no «A».
int DigitValue(char16_t c) {
    return c < DigitTable.size() ? DigitTable[c] : -1;
}

} // namespace

bool UuidToGuid(const System::Guid& uuid, std::u16string& guid) {
    const std::array<std::uint8_t, 16> b = uuid.ToByteArray();
    const std::uint32_t first = Byte(b, 0) | Byte(b, 1) << 8 | Byte(b, 2) << 16 | Byte(b, 3) << 24;
    const std::uint32_t second = Byte(b, 4) | Byte(b, 5) << 8;
    const std::uint32_t third = Byte(b, 6) | Byte(b, 7) << 8;
    const std::array<std::uint32_t, 6> numbers = {
        first >> 24,
        first & 0xFFFFFF,
        second << 8 | third >> 8,
        ((third & 0xFF) << 8 | Byte(b, 8)) << 8 | Byte(b, 9),
        (Byte(b, 10) << 8 | Byte(b, 11)) << 8 | Byte(b, 12),
        (Byte(b, 13) << 8 | Byte(b, 14)) << 8 | Byte(b, 15),
    };
    std::u16string text(TextLength, u'0');
    std::size_t end = 0;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        end += static_cast<std::size_t>(DigitCounts[n]);
        std::uint32_t value = numbers[n];
        for (int d = 0; d < DigitCounts[n]; ++d) {
            text[end - 1 - static_cast<std::size_t>(d)] = uidConversionTable64[value % 64];
            value /= 64;
        }
    }
    guid = std::move(text);
    return true;
}

bool GuidToUuid(std::u16string_view stringSrc, System::Guid& uniqueid) {
    if (stringSrc.size() != TextLength) {
        return false;
    }
    std::array<std::uint32_t, 6> numbers{};
    std::size_t at = 0;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        for (int d = 0; d < DigitCounts[n]; ++d) {
            const int digit = DigitValue(stringSrc[at++]);
            if (digit < 0) {
                return false;
            }
            numbers[n] = numbers[n] * 64 + static_cast<std::uint32_t>(digit);
        }
    }
    // Two digits hold 12 bits and the first group only 8: a larger one names no GUID.
    if (numbers[0] > 0xFF) {
        return false;
    }
    const std::uint32_t first = numbers[0] << 24 | numbers[1];
    const std::uint32_t second = numbers[2] >> 8;
    const std::uint32_t third = (numbers[2] & 0xFF) << 8 | numbers[3] >> 16;
    const std::array<std::uint8_t, 16> b = {
        static_cast<std::uint8_t>(first),
        static_cast<std::uint8_t>(first >> 8),
        static_cast<std::uint8_t>(first >> 16),
        static_cast<std::uint8_t>(first >> 24),
        static_cast<std::uint8_t>(second),
        static_cast<std::uint8_t>(second >> 8),
        static_cast<std::uint8_t>(third),
        static_cast<std::uint8_t>(third >> 8),
        static_cast<std::uint8_t>(numbers[3] >> 8),
        static_cast<std::uint8_t>(numbers[3]),
        static_cast<std::uint8_t>(numbers[4] >> 16),
        static_cast<std::uint8_t>(numbers[4] >> 8),
        static_cast<std::uint8_t>(numbers[4]),
        static_cast<std::uint8_t>(numbers[5] >> 16),
        static_cast<std::uint8_t>(numbers[5] >> 8),
        static_cast<std::uint8_t>(numbers[5]),
    };
    uniqueid = System::Guid(std::span<const std::uint8_t>(b));
    return true;
}

} // namespace Ostrel::Math::StringConvert
