#include "ostrel/platform/Utf.h"

#include <unicode/umachine.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace System::Text {
namespace {

constexpr UChar32 Replacement = 0xFFFD;

// ICU counts lengths in int32_t, so long text is converted in pieces well below
// that limit. The pieces end on character boundaries so that no valid sequence
// is split (an invalid one becomes U+FFFD either way).
constexpr std::size_t Utf8Piece = std::size_t{1} << 30;  // bytes in, at most as many UTF-16 units out
constexpr std::size_t Utf16Piece = std::size_t{1} << 29; // units in, at most three bytes each out

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

bool IsLeadSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

[[noreturn]] void Fail(UErrorCode error) {
    throw std::runtime_error(std::string("UTF conversion failed: ") + u_errorName(error));
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    while (!text.empty()) {
        std::size_t length = text.size();
        if (length > Utf8Piece) {
            length = Utf8Piece;
            // Step back over at most three continuation bytes to a sequence start.
            for (int step = 0; step < 3 && IsUtf8Continuation(text[length]); ++step) {
                --length;
            }
        }
        const std::size_t start = out.size();
        out.resize(start + length);
        UErrorCode error = U_ZERO_ERROR;
        int32_t written = 0;
        u_strFromUTF8WithSub(out.data() + start, static_cast<int32_t>(length), &written, text.data(),
                             static_cast<int32_t>(length), Replacement, nullptr, &error);
        if (U_FAILURE(error)) {
            Fail(error);
        }
        out.resize(start + static_cast<std::size_t>(written));
        text.remove_prefix(length);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    while (!text.empty()) {
        std::size_t length = text.size();
        if (length > Utf16Piece) {
            length = Utf16Piece;
            if (IsLeadSurrogate(text[length - 1])) {
                --length;
            }
        }
        const std::size_t start = out.size();
        out.resize(start + 3 * length);
        UErrorCode error = U_ZERO_ERROR;
        int32_t written = 0;
        u_strToUTF8WithSub(out.data() + start, static_cast<int32_t>(3 * length), &written, text.data(),
                           static_cast<int32_t>(length), Replacement, nullptr, &error);
        if (U_FAILURE(error)) {
            Fail(error);
        }
        out.resize(start + static_cast<std::size_t>(written));
        text.remove_prefix(length);
    }
    return out;
}

} // namespace System::Text
