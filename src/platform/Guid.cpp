#include "ostrel/platform/Guid.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Exceptions.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace System {
namespace {

constexpr char16_t HexDigits[] = u"0123456789abcdef";

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Reads between `minDigits` and `maxDigits` hexadecimal digits at `pos`.
bool ReadHex(std::u16string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
             std::uint32_t& value) {
    value = 0;
    std::size_t count = 0;
    while (count < maxDigits && pos < text.size() && HexValue(text[pos]) >= 0) {
        value = value << 4 | static_cast<std::uint32_t>(HexValue(text[pos++]));
        ++count;
    }
    return count >= minDigits;
}

bool Expect(std::u16string_view text, std::size_t& pos, std::u16string_view literal) {
    if (text.substr(pos, literal.size()) != literal) {
        return false;
    }
    pos += literal.size();
    return true;
}

bool ExpectHexPrefix(std::u16string_view text, std::size_t& pos) {
    return Expect(text, pos, u"0x") || Expect(text, pos, u"0X");
}

void AppendHex(std::u16string& out, std::uint32_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out.push_back(HexDigits[(value >> shift) & 0xF]);
    }
}

// The eleven fields of a GUID, as its texts write them.
struct Fields {
    std::uint32_t A = 0;
    std::uint32_t B = 0;
    std::uint32_t C = 0;
    std::uint32_t Bytes[8] = {};
};

Guid FromFields(const Fields& f) {
    return Guid(f.A, static_cast<std::uint16_t>(f.B), static_cast<std::uint16_t>(f.C),
                static_cast<std::uint8_t>(f.Bytes[0]), static_cast<std::uint8_t>(f.Bytes[1]),
                static_cast<std::uint8_t>(f.Bytes[2]), static_cast<std::uint8_t>(f.Bytes[3]),
                static_cast<std::uint8_t>(f.Bytes[4]), static_cast<std::uint8_t>(f.Bytes[5]),
                static_cast<std::uint8_t>(f.Bytes[6]), static_cast<std::uint8_t>(f.Bytes[7]));
}

// "00112233445566778899aabbccddeeff" or, with hyphens, the "D" form.
bool ReadPlain(std::u16string_view text, bool hyphens, Guid& result) {
    if (text.size() != (hyphens ? 36U : 32U)) {
        return false;
    }
    Fields f;
    std::size_t pos = 0;
    const auto hyphen = [&] { return !hyphens || Expect(text, pos, u"-"); };
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    if (!ReadHex(text, pos, 8, 8, f.A) || !hyphen() || !ReadHex(text, pos, 4, 4, f.B) || !hyphen() ||
        !ReadHex(text, pos, 4, 4, f.C) || !hyphen() || !ReadHex(text, pos, 2, 2, f.Bytes[0]) ||
        !ReadHex(text, pos, 2, 2, f.Bytes[1]) || !hyphen() || !ReadHex(text, pos, 4, 4, high) ||
        !ReadHex(text, pos, 8, 8, low) || pos != text.size()) {
        return false;
    }
    f.Bytes[2] = high >> 8;
    f.Bytes[3] = high & 0xFF;
    for (int i = 0; i < 4; ++i) {
        f.Bytes[4 + i] = (low >> (24 - 8 * i)) & 0xFF;
    }
    result = FromFields(f);
    return true;
}

bool ReadEnclosed(std::u16string_view text, char16_t open, char16_t close, Guid& result) {
    return text.size() == 38 && text.front() == open && text.back() == close &&
           ReadPlain(text.substr(1, 36), true, result);
}

// "{0x00112233,0x4455,0x6677,{0x88,…,0xff}}", white space anywhere.
bool ReadHexForm(std::u16string_view input, Guid& result) {
    std::u16string text;
    for (const char16_t c : input) {
        if (!Char::IsWhiteSpace(c)) {
            text.push_back(c);
        }
    }
    Fields f;
    std::size_t pos = 0;
    if (!Expect(text, pos, u"{") || !ExpectHexPrefix(text, pos) || !ReadHex(text, pos, 1, 8, f.A) ||
        !Expect(text, pos, u",") || !ExpectHexPrefix(text, pos) || !ReadHex(text, pos, 1, 4, f.B) ||
        !Expect(text, pos, u",") || !ExpectHexPrefix(text, pos) || !ReadHex(text, pos, 1, 4, f.C) ||
        !Expect(text, pos, u",{")) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if ((i > 0 && !Expect(text, pos, u",")) || !ExpectHexPrefix(text, pos) ||
            !ReadHex(text, pos, 1, 2, f.Bytes[i])) {
            return false;
        }
    }
    if (!Expect(text, pos, u"}}") || pos != text.size()) {
        return false;
    }
    result = FromFields(f);
    return true;
}

bool ReadForm(std::u16string_view text, char16_t form, Guid& result) {
    switch (form) {
    case u'n':
        return ReadPlain(text, false, result);
    case u'd':
        return ReadPlain(text, true, result);
    case u'b':
        return ReadEnclosed(text, u'{', u'}', result);
    case u'p':
        return ReadEnclosed(text, u'(', u')', result);
    case u'x':
        return ReadHexForm(text, result);
    default:
        return false;
    }
}

char16_t FormLetter(std::u16string_view format) {
    if (format.size() != 1) {
        return 0;
    }
    const char16_t c = format.front();
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

[[noreturn]] void ThrowBadText() {
    throw FormatException("Unrecognized Guid format.");
}

[[noreturn]] void ThrowBadFormat() {
    throw FormatException(
        "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
}

} // namespace

Guid::Guid(std::span<const std::uint8_t> b) {
    if (b.size() != bytes_.size()) {
        throw ArgumentException("Byte array for Guid must be exactly 16 bytes long.", "b");
    }
    std::memcpy(bytes_.data(), b.data(), bytes_.size());
}

Guid::Guid(std::uint32_t a, std::uint16_t b, std::uint16_t c, std::uint8_t d, std::uint8_t e, std::uint8_t f,
           std::uint8_t g, std::uint8_t h, std::uint8_t i, std::uint8_t j, std::uint8_t k) noexcept
    : bytes_{static_cast<std::uint8_t>(a),
             static_cast<std::uint8_t>(a >> 8),
             static_cast<std::uint8_t>(a >> 16),
             static_cast<std::uint8_t>(a >> 24),
             static_cast<std::uint8_t>(b),
             static_cast<std::uint8_t>(b >> 8),
             static_cast<std::uint8_t>(c),
             static_cast<std::uint8_t>(c >> 8),
             d,
             e,
             f,
             g,
             h,
             i,
             j,
             k} {}

Guid::Guid(std::u16string_view g) {
    if (!TryParse(g, *this)) {
        ThrowBadText();
    }
}

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    // getrandom may return fewer bytes or be interrupted; a bounded number of
    // retries covers both, any other error is final.
    for (int attempt = 0; attempt < 64 && filled < bytes.size(); ++attempt) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR && errno != EAGAIN) {
            break;
        }
    }
    if (filled < bytes.size()) {
        throw std::runtime_error(std::string("Could not read random bytes for a Guid: ") +
                                 std::strerror(errno));
    }
    bytes[7] =
        static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40); // version 4 (high nibble of the third field)
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(std::span<const std::uint8_t>(bytes));
}

bool Guid::TryParse(std::u16string_view input, Guid& result) {
    const std::u16string_view text = Char::TrimWhiteSpace(input);
    for (const char16_t form : {u'n', u'd', u'b', u'p', u'x'}) {
        if (ReadForm(text, form, result)) {
            return true;
        }
    }
    result = Guid();
    return false;
}

Guid Guid::Parse(std::u16string_view input) {
    Guid result;
    if (!TryParse(input, result)) {
        ThrowBadText();
    }
    return result;
}

bool Guid::TryParseExact(std::u16string_view input, std::u16string_view format, Guid& result) {
    if (!ReadForm(Char::TrimWhiteSpace(input), FormLetter(format), result)) {
        result = Guid();
        return false;
    }
    return true;
}

Guid Guid::ParseExact(std::u16string_view input, std::u16string_view format) {
    const char16_t form = FormLetter(format);
    if (form != u'n' && form != u'd' && form != u'b' && form != u'p' && form != u'x') {
        ThrowBadFormat();
    }
    Guid result;
    if (!TryParseExact(input, format, result)) {
        ThrowBadText();
    }
    return result;
}

std::u16string Guid::ToString() const {
    return ToString(u"D");
}

std::u16string Guid::ToString(std::u16string_view format) const {
    const char16_t form = format.empty() ? u'd' : FormLetter(format);
    const std::uint32_t a =
        static_cast<std::uint32_t>(bytes_[0]) | static_cast<std::uint32_t>(bytes_[1]) << 8 |
        static_cast<std::uint32_t>(bytes_[2]) << 16 | static_cast<std::uint32_t>(bytes_[3]) << 24;
    const std::uint32_t b = static_cast<std::uint32_t>(bytes_[4]) | static_cast<std::uint32_t>(bytes_[5])
                                                                        << 8;
    const std::uint32_t c = static_cast<std::uint32_t>(bytes_[6]) | static_cast<std::uint32_t>(bytes_[7])
                                                                        << 8;
    std::u16string out;
    if (form == u'x') {
        out.append(u"{0x");
        AppendHex(out, a, 8);
        out.append(u",0x");
        AppendHex(out, b, 4);
        out.append(u",0x");
        AppendHex(out, c, 4);
        out.append(u",{");
        for (std::size_t i = 8; i < 16; ++i) {
            out.append(i == 8 ? u"0x" : u",0x");
            AppendHex(out, bytes_[i], 2);
        }
        out.append(u"}}");
        return out;
    }
    if (form != u'n' && form != u'd' && form != u'b' && form != u'p') {
        ThrowBadFormat();
    }
    const bool hyphens = form != u'n';
    if (form == u'b' || form == u'p') {
        out.push_back(form == u'b' ? u'{' : u'(');
    }
    AppendHex(out, a, 8);
    if (hyphens) {
        out.push_back(u'-');
    }
    AppendHex(out, b, 4);
    if (hyphens) {
        out.push_back(u'-');
    }
    AppendHex(out, c, 4);
    if (hyphens) {
        out.push_back(u'-');
    }
    for (std::size_t i = 8; i < 16; ++i) {
        if (i == 10 && hyphens) {
            out.push_back(u'-');
        }
        AppendHex(out, bytes_[i], 2);
    }
    if (form == u'b' || form == u'p') {
        out.push_back(form == u'b' ? u'}' : u')');
    }
    return out;
}

int Guid::CompareTo(const Guid& value) const noexcept {
    // The fields in order, each as an unsigned number: the three first fields
    // are stored least significant byte first.
    const auto field = [](const std::array<std::uint8_t, 16>& bytes, std::size_t first, std::size_t size) {
        std::uint32_t result = 0;
        for (std::size_t i = size; i-- > 0;) {
            result = result << 8 | bytes[first + i];
        }
        return result;
    };
    constexpr std::size_t starts[] = {0, 4, 6};
    constexpr std::size_t sizes[] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t x = field(bytes_, starts[i], sizes[i]);
        const std::uint32_t y = field(value.bytes_, starts[i], sizes[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    for (std::size_t i = 8; i < 16; ++i) {
        if (bytes_[i] != value.bytes_[i]) {
            return bytes_[i] < value.bytes_[i] ? -1 : 1;
        }
    }
    return 0;
}

int Guid::GetHashCode() const noexcept {
    std::uint32_t hash = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        hash ^= static_cast<std::uint32_t>(bytes_[4 * word]) |
                static_cast<std::uint32_t>(bytes_[4 * word + 1]) << 8 |
                static_cast<std::uint32_t>(bytes_[4 * word + 2]) << 16 |
                static_cast<std::uint32_t>(bytes_[4 * word + 3]) << 24;
    }
    return static_cast<int>(hash);
}

} // namespace System
