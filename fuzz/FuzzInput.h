#pragma once

#include <cstddef>
#include <cstdint>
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

} // namespace Ostrel::Fuzz
