// Fuzzes the compressed GUID text: every GUID encodes to 22 digits of the
// alphabet and decodes back to itself, and decoding never accepts a text that
// does not encode back to exactly that text, nor touches the result when it refuses.
#include "FuzzInput.h"
#include "ostrel/text/StringConvertGuid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
using System::Guid;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckDecode(const std::u16string& text) {
    const Guid sentinel = Guid::Parse(u"00112233-4455-6677-8899-aabbccddeeff");
    Guid guid = sentinel;
    if (!StringConvert::GuidToUuid(text, guid)) {
        Check(guid == sentinel);
        return;
    }
    std::u16string again;
    Check(StringConvert::UuidToGuid(guid, again));
    Check(again == text);
}

} // namespace

// The input is read three ways: its first 16 bytes as a GUID, its bytes as
// code units (so that texts of the alphabet are easy to reach), and its byte
// pairs as UTF-16 code units (so that every code unit is).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 16) {
        const Guid guid{std::span<const std::uint8_t>(data, 16)};
        std::u16string text;
        Check(StringConvert::UuidToGuid(guid, text));
        Check(text.size() == 22);
        Check(text.find_first_not_of(StringConvert::uidConversionTable64) == std::u16string::npos);
        Guid back;
        Check(StringConvert::GuidToUuid(text, back) && back == guid);
    }
    CheckDecode(std::u16string(data, data + size));
    CheckDecode(Ostrel::Fuzz::AsUtf16(data, size));
    return 0;
}
