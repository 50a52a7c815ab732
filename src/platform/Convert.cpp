#include "ostrel/platform/Convert.h"

#include "ostrel/platform/Exceptions.h"

#include <sodium.h>

#include <algorithm>

namespace System::Convert {

std::u16string ToBase64String(std::span<const std::uint8_t> inArray) {
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_encoded_len(inArray.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), inArray.data(), inArray.size(), variant);
    text.resize(text.size() - 1); // the terminating null
    return std::u16string(text.begin(), text.end());
}

std::vector<std::uint8_t> FromBase64String(std::u16string_view s) {
    if (std::any_of(s.begin(), s.end(), [](char16_t c) { return c == 0 || c > 0x7F; })) {
        throw FormatException("The input is not a valid Base64 text.");
    }
    const std::string text(s.begin(), s.end());
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        throw FormatException("The input is not a valid Base64 text.");
    }
    bytes.resize(length);
    return bytes;
}

} // namespace System::Convert
