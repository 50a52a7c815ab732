#include "ostrel/platform/globalization/TextInfo.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstddef>

namespace System::Globalization {
namespace {

enum class CaseRules { Invariant, Turkic, Default };

CaseRules RulesOf(std::u16string_view name) {
    if (name.empty()) {
        return CaseRules::Invariant;
    }
    const bool turkic = name.size() >= 2 &&
                        ((name[0] == u't' && name[1] == u'r') || (name[0] == u'a' && name[1] == u'z')) &&
                        (name.size() == 2 || name[2] == u'-' || name[2] == u'_');
    return turkic ? CaseRules::Turkic : CaseRules::Default;
}

UChar32 MapUpper(UChar32 c, CaseRules rules) {
    if (rules == CaseRules::Invariant && c == 0x0131) {
        return c;
    }
    if (rules == CaseRules::Turkic && c == u'i') {
        return 0x0130;
    }
    return u_toupper(c);
}

UChar32 MapLower(UChar32 c, CaseRules rules) {
    if (rules == CaseRules::Invariant && c == 0x0130) {
        return c;
    }
    if (rules == CaseRules::Turkic && c == u'I') {
        return 0x0131;
    }
    return u_tolower(c);
}

// Maps code point by code point; a mapping that would change the UTF-16 length
// is not taken, and lone surrogates are copied.
template <typename Map>
std::u16string ChangeCase(std::u16string_view str, Map map) {
    std::u16string out(str);
    std::size_t i = 0;
    while (i < out.size()) {
        const char16_t c = out[i];
        if (U16_IS_LEAD(c) && i + 1 < out.size() && U16_IS_TRAIL(out[i + 1])) {
            const UChar32 mapped = map(U16_GET_SUPPLEMENTARY(c, out[i + 1]));
            if (U16_LENGTH(mapped) == 2) {
                out[i] = U16_LEAD(mapped);
                out[i + 1] = U16_TRAIL(mapped);
            }
            i += 2;
            continue;
        }
        if (!U16_IS_SURROGATE(c)) {
            const UChar32 mapped = map(c);
            if (U16_LENGTH(mapped) == 1) {
                out[i] = static_cast<char16_t>(mapped);
            }
        }
        ++i;
    }
    return out;
}

} // namespace

std::u16string TextInfo::ToUpper(std::u16string_view str) const {
    const CaseRules rules = RulesOf(cultureName_);
    return ChangeCase(str, [rules](UChar32 c) { return MapUpper(c, rules); });
}

std::u16string TextInfo::ToLower(std::u16string_view str) const {
    const CaseRules rules = RulesOf(cultureName_);
    return ChangeCase(str, [rules](UChar32 c) { return MapLower(c, rules); });
}

char16_t TextInfo::ToUpper(char16_t c) const {
    return ToUpper(std::u16string_view(&c, 1)).front();
}

char16_t TextInfo::ToLower(char16_t c) const {
    return ToLower(std::u16string_view(&c, 1)).front();
}

} // namespace System::Globalization
