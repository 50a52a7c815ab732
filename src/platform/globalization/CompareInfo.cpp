#include "ostrel/platform/globalization/CompareInfo.h"

#include "../IcuSupport.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Exceptions.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace System::Globalization {
namespace {

constexpr int FoldingOptions = static_cast<int>(CompareOptions::IgnoreCase | CompareOptions::IgnoreNonSpace |
                                                CompareOptions::IgnoreSymbols |
                                                CompareOptions::IgnoreKanaType | CompareOptions::IgnoreWidth);
constexpr int CultureOptions = FoldingOptions | static_cast<int>(CompareOptions::StringSort);

// One collator per culture name. It is fully configured before it is published
// and only used through const members afterwards, which ICU allows from several
// threads at once. The cache stops growing at a fixed size; further cultures
// get a collator per call.
constexpr std::size_t CacheLimit = 64;

// Quaternary strength: the Japanese tailoring puts the differences of kana type
// and width on the fourth level, and .NET's default comparison sees them.
std::unique_ptr<icu::Collator> MakeCollator(std::u16string_view name) {
    Icu::EnsureInitialised();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(Icu::LocaleOf(name), status));
    if (U_FAILURE(status) || collator == nullptr) {
        Icu::Fail("Could not open the ICU collator", U_FAILURE(status) ? status : U_MEMORY_ALLOCATION_ERROR);
    }
    collator->setAttribute(UCOL_STRENGTH, UCOL_QUATERNARY, status);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    if (U_FAILURE(status)) {
        Icu::Fail("Could not configure the ICU collator", status);
    }
    return collator;
}

class CollatorCache {
public:
    // The shared collator of `name`; when the cache is full, `own` holds a new one.
    const icu::Collator& Get(std::u16string_view name, std::unique_ptr<icu::Collator>& own) {
        std::u16string key(name);
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = collators_.find(key);
        if (found != collators_.end()) {
            return *found->second;
        }
        std::unique_ptr<icu::Collator> collator = MakeCollator(name);
        if (collators_.size() >= CacheLimit) {
            own = std::move(collator);
            return *own;
        }
        return *collators_.emplace(std::move(key), std::move(collator)).first->second;
    }

private:
    std::mutex mutex_;
    std::map<std::u16string, std::unique_ptr<icu::Collator>> collators_;
};

CollatorCache& Cache() {
    static CollatorCache cache;
    return cache;
}

const icu::Normalizer2& Nfkc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        Icu::Fail("Could not open the ICU normalizer", U_FAILURE(status) ? status : U_MISSING_RESOURCE_ERROR);
    }
    return *normalizer;
}

const icu::Normalizer2& Nfd() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        Icu::Fail("Could not open the ICU normalizer", U_FAILURE(status) ? status : U_MISSING_RESOURCE_ERROR);
    }
    return *normalizer;
}

// Full-width and half-width compatibility forms become their ordinary forms
// ("Ａ" → "A", "ｶ" → "カ", "ﾞ" → a combining voicing mark, U+3000 → " ").
icu::UnicodeString FoldWidth(const icu::UnicodeString& text) {
    const icu::Normalizer2& nfkc = Nfkc();
    icu::UnicodeString out;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        const int type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
        icu::UnicodeString mapped;
        if ((type == U_DT_WIDE || type == U_DT_NARROW) && nfkc.getRawDecomposition(c, mapped)) {
            out.append(mapped);
        } else {
            out.append(c);
        }
    }
    return out;
}

// Diacritics and voicing marks dropped: the canonical decomposition without
// its non-spacing marks ("é" → "e", "が" → "か").
icu::UnicodeString FoldNonSpace(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = Nfd().normalize(text, status);
    if (U_FAILURE(status)) {
        Icu::Fail("Could not normalise text", status);
    }
    icu::UnicodeString out;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (u_charType(c) != U_NON_SPACING_MARK) {
            out.append(c);
        }
    }
    return out;
}

// White space, punctuation and symbols dropped (Z*, P* and S* categories).
icu::UnicodeString FoldSymbols(const icu::UnicodeString& text) {
    icu::UnicodeString out;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        const uint32_t mask = U_MASK(u_charType(c));
        if ((mask & (U_GC_Z_MASK | U_GC_P_MASK | U_GC_S_MASK)) == 0) {
            out.append(c);
        }
    }
    return out;
}

// Katakana become hiragana ("ア" → "あ", "ヾ" → "ゞ").
void FoldKana(icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) {
            text.setCharAt(i, static_cast<char16_t>(c - 0x60));
        }
    }
}

icu::UnicodeString Fold(std::u16string_view text, int options) {
    icu::UnicodeString folded(text.data(), static_cast<int32_t>(text.size()));
    if ((options & static_cast<int>(CompareOptions::IgnoreWidth)) != 0) {
        folded = FoldWidth(folded);
    }
    if ((options & static_cast<int>(CompareOptions::IgnoreNonSpace)) != 0) {
        folded = FoldNonSpace(folded);
    }
    if ((options & static_cast<int>(CompareOptions::IgnoreSymbols)) != 0) {
        folded = FoldSymbols(folded);
    }
    if ((options & static_cast<int>(CompareOptions::IgnoreKanaType)) != 0) {
        FoldKana(folded);
    }
    if ((options & static_cast<int>(CompareOptions::IgnoreCase)) != 0) {
        folded.foldCase();
    }
    return folded;
}

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int CompareOrdinal(std::u16string_view a, std::u16string_view b) {
    return Sign(a.compare(b));
}

// Code point by code point after the invariant simple upper-case mapping.
int CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    const auto next = [](std::u16string_view s, std::size_t& k) -> UChar32 {
        const char16_t c = s[k++];
        if (U16_IS_LEAD(c) && k < s.size() && U16_IS_TRAIL(s[k])) {
            return u_toupper(U16_GET_SUPPLEMENTARY(c, s[k++]));
        }
        return Char::ToUpperInvariant(c);
    };
    while (i < a.size() && j < b.size()) {
        const UChar32 x = next(a, i);
        const UChar32 y = next(b, j);
        if (x != y) {
            // Compare as UTF-16 would: a supplementary code point sorts by its lead unit.
            const auto unit = [](UChar32 c) -> UChar32 { return c > 0xFFFF ? U16_LEAD(c) : c; };
            return unit(x) != unit(y) ? Sign(unit(x) - unit(y)) : Sign(x - y);
        }
    }
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

void CheckLength(std::u16string_view text, const char* name) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw ArgumentOutOfRangeException(name, "The string is too long to compare.");
    }
}

} // namespace

int CompareInfo::Compare(std::u16string_view string1, std::u16string_view string2,
                         CompareOptions options) const {
    const int flags = static_cast<int>(options);
    if (options == CompareOptions::Ordinal) {
        return CompareOrdinal(string1, string2);
    }
    if (options == CompareOptions::OrdinalIgnoreCase) {
        return CompareOrdinalIgnoreCase(string1, string2);
    }
    if ((flags & ~CultureOptions) != 0) {
        throw ArgumentException("Value of flags is invalid.", "options");
    }
    CheckLength(string1, "string1");
    CheckLength(string2, "string2");
    std::unique_ptr<icu::Collator> own;
    const icu::Collator& collator = Cache().Get(name_, own);
    const bool folded = (flags & FoldingOptions) != 0;
    const icu::UnicodeString text1 =
        folded ? Fold(string1, flags)
               : icu::UnicodeString(false, string1.data(), static_cast<int32_t>(string1.size()));
    const icu::UnicodeString text2 =
        folded ? Fold(string2, flags)
               : icu::UnicodeString(false, string2.data(), static_cast<int32_t>(string2.size()));
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator.compare(text1, text2, status);
    if (result == UCOL_EQUAL && !HasFlag(options, CompareOptions::IgnoreWidth) && !name_.empty() &&
        U_SUCCESS(status)) {
        // The Japanese tailoring leaves width differences to the identical
        // level; when width counts, the root order (where it is a tertiary
        // difference) breaks the tie.
        std::unique_ptr<icu::Collator> ownRoot;
        result = Cache().Get(u"", ownRoot).compare(text1, text2, status);
    }
    if (U_FAILURE(status)) {
        Icu::Fail("ICU collation failed", status);
    }
    return static_cast<int>(result);
}

} // namespace System::Globalization
