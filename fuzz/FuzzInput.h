#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Ostrel::Fuzz {

/// The fuzzer's bytes as UTF-16 code units, two bytes each (little-endian), so
/// that lone surrogates and every other code unit reach the readers.
inline std::u16string AsUtf16(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return text;
}

/// Reads coordinates from the fuzzer's bytes. The top two bits of each lead byte
/// choose the kind of value, so that duplicates, collinear runs and values a hair
/// apart are common: small grid values, values near 10^6 that differ by fractions
/// of the tolerance, small values with such fractions, or a raw double (which may
/// be huge, infinite or NaN). Past the end every byte reads as 0.
class CoordinateReader {
public:
    CoordinateReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool Empty() const { return at_ >= size_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    double Coordinate() {
        const std::uint8_t lead = Byte();
        const int low = lead & 63;
        switch (lead >> 6) {
        case 0:
            return low - 32.0;
        case 1:
            return 1e6 + low * 0.0004;
        case 2:
            return (low - 32) * 0.0003;
        default: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = (bits << 8) | Byte();
            }
            double value = 0.0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace Ostrel::Fuzz
