#pragma once

#include <unicode/locid.h>
#include <unicode/utypes.h>

#include <string_view>

/// ICU set-up shared by the Unicode services: one-time initialisation and the
/// locale of a culture name. Failures surface as `std::runtime_error`.
namespace System::Icu {

/// Initialises ICU once (loading its data); raises `std::runtime_error` when
/// that failed, on this and every later call.
void EnsureInitialised();

/// Raises `std::runtime_error` naming `what` and the ICU error.
[[noreturn]] void Fail(const char* what, UErrorCode error);

/// The ICU locale of a culture name such as "ja-JP"; the root locale for the
/// invariant culture (an empty name) and for names ICU cannot read.
[[nodiscard]] icu::Locale LocaleOf(std::u16string_view cultureName);

} // namespace System::Icu
