#pragma once

#include <string>
#include <string_view>

/// UTF-8 ⇄ UTF-16 conversion for callers and the command-line program.
/// Ill-formed input (a stray byte, a lone surrogate) becomes U+FFFD; the
/// conversion never fails.
namespace System::Text {

/// The UTF-16 form of UTF-8 text.
[[nodiscard]] std::u16string Utf8ToUtf16(std::string_view text);
/// The UTF-8 form of UTF-16 text.
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view text);

} // namespace System::Text
