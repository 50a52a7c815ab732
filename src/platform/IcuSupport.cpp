#include "IcuSupport.h"

#include <unicode/uclean.h>
#include <unicode/uloc.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace System::Icu {

void EnsureInitialised() {
    static std::once_flag once;
    static UErrorCode status = U_ZERO_ERROR;
    std::call_once(once, [] { u_init(&status); });
    if (U_FAILURE(status)) {
        Fail("ICU could not be initialised (is its data installed?)", status);
    }
}

void Fail(const char* what, UErrorCode error) {
    throw std::runtime_error(std::string(what) + ": " + u_errorName(error));
}

icu::Locale LocaleOf(std::u16string_view cultureName) {
    if (cultureName.empty()) {
        return icu::Locale::getRoot();
    }
    // Culture names are ASCII language tags; anything else cannot name a locale.
    std::string tag;
    for (const char16_t c : cultureName) {
        if (c > 0x7F) {
            return icu::Locale::getRoot();
        }
        tag.push_back(static_cast<char>(c));
    }
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode error = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &error);
    if (U_FAILURE(error) || error == U_STRING_NOT_TERMINATED_WARNING ||
        parsed != static_cast<int32_t>(tag.size())) {
        return icu::Locale::getRoot();
    }
    return icu::Locale(id);
}

} // namespace System::Icu
