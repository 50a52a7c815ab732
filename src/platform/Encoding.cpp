#include "ostrel/platform/Encoding.h"

#include "ostrel/platform/Exceptions.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace System::Text {
namespace {

constexpr const char* NativeUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr std::uint8_t ByteReplacement = u8'?';
constexpr char16_t CharReplacement = u'\u30FB';

// One iconv conversion direction, opened on first use in each thread.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (reinterpret_cast<std::intptr_t>(descriptor_) == -1) {
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to + ": " +
                                     std::strerror(errno));
        }
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t Get() const {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        return descriptor_;
    }

private:
    iconv_t descriptor_;
};

iconv_t Encoder() {
    thread_local const Converter converter("CP932", NativeUtf16);
    return converter.Get();
}

iconv_t Decoder() {
    thread_local const Converter converter(NativeUtf16, "CP932");
    return converter.Get();
}

[[noreturn]] void FailConversion() {
    throw std::runtime_error(std::string("iconv conversion failed: ") + std::strerror(errno));
}

// Converts `s` and hands every produced piece of bytes to `sink`.
template <typename Sink>
void Encode(std::u16string_view s, Sink sink) {
    const iconv_t cd = Encoder();
    char buffer[4096];
    // iconv takes a non-const input pointer but does not write through it.
    char* in = const_cast<char*>(reinterpret_cast<const char*>(s.data()));
    std::size_t inLeft = s.size() * sizeof(char16_t);
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        sink(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            FailConversion();
        }
        // A character the code page lacks (or a lone surrogate): one "?", and a
        // surrogate pair counts as one character.
        const std::size_t at = s.size() - inLeft / sizeof(char16_t);
        const bool pair = at + 1 < s.size() && s[at] >= 0xD800 && s[at] <= 0xDBFF && s[at + 1] >= 0xDC00 &&
                          s[at + 1] <= 0xDFFF;
        const std::size_t skip = (pair ? 2 : 1) * sizeof(char16_t);
        in += skip;
        inLeft -= skip;
        const char replacement = static_cast<char>(ByteReplacement);
        sink(&replacement, 1);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

bool IsLeadByte(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(std::uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

} // namespace

Encoding Encoding::GetEncoding(int codepage) {
    if (codepage != 932) {
        throw ArgumentException("No data is available for encoding " + std::to_string(codepage) + ".",
                                "codepage");
    }
    return Encoding(codepage);
}

int Encoding::GetByteCount(std::u16string_view s) const {
    std::size_t count = 0;
    Encode(s, [&](const char*, std::size_t size) { count += size; });
    if (count > static_cast<std::size_t>(INT_MAX)) {
        throw ArgumentOutOfRangeException("s", "The text takes more bytes than an int can count.");
    }
    return static_cast<int>(count);
}

std::vector<std::uint8_t> Encoding::GetBytes(std::u16string_view s) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(s.size());
    Encode(s, [&](const char* data, std::size_t size) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    });
    return bytes;
}

std::u16string Encoding::GetString(std::span<const std::uint8_t> bytes) const {
    const iconv_t cd = Decoder();
    std::u16string text;
    text.reserve(bytes.size());
    char16_t buffer[2048];
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buffer);
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        text.append(buffer,
                    static_cast<std::size_t>(out - reinterpret_cast<char*>(buffer)) / sizeof(char16_t));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            FailConversion();
        }
        // An undefined sequence: a lead byte takes a valid trail byte with it.
        const auto* at = reinterpret_cast<const std::uint8_t*>(in);
        const std::size_t skip = inLeft >= 2 && IsLeadByte(at[0]) && IsTrailByte(at[1]) ? 2 : 1;
        in += skip;
        inLeft -= skip;
        text.push_back(CharReplacement);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return text;
}

} // namespace System::Text
