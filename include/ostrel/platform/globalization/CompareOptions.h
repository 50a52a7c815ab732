#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Globalization {

/// How `CompareInfo::Compare` compares strings, with the .NET flag values.
/// `Ordinal` and `OrdinalIgnoreCase` stand alone; the others combine.
enum class CompareOptions : int {
    None = 0,
    IgnoreCase = 0x00000001,        ///< "a" equals "A" (width and kana type still count).
    IgnoreNonSpace = 0x00000002,    ///< Diacritics and voicing marks do not count ("é" equals "e").
    IgnoreSymbols = 0x00000004,     ///< White space, punctuation and symbols do not count.
    IgnoreKanaType = 0x00000008,    ///< Hiragana equals katakana ("あ" equals "ア").
    IgnoreWidth = 0x00000010,       ///< Half-width equals full-width ("ｱ" equals "ア", "Ａ" equals "A").
    OrdinalIgnoreCase = 0x10000000, ///< Code units after simple upper-casing.
    StringSort = 0x20000000,        ///< Accepted; ICU's ordering is always a string sort.
    Ordinal = 0x40000000,           ///< Code units.
};

/// The union of two option sets.
constexpr CompareOptions operator|(CompareOptions a, CompareOptions b) {
    return static_cast<CompareOptions>(static_cast<int>(a) | static_cast<int>(b));
}

/// The intersection of two option sets.
constexpr CompareOptions operator&(CompareOptions a, CompareOptions b) {
    return static_cast<CompareOptions>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether `options` contains every flag of `flag`.
constexpr bool HasFlag(CompareOptions options, CompareOptions flag) {
    return (options & flag) == flag;
}

} // namespace System::Globalization

namespace Ostrel::Math {

/// The members of `System::Globalization::CompareOptions`.
template <>
struct EnumNames<System::Globalization::CompareOptions> {
    using O = System::Globalization::CompareOptions;
    static constexpr std::array<EnumName<O>, 9> Values = {{
        {u"None", O::None},
        {u"IgnoreCase", O::IgnoreCase},
        {u"IgnoreNonSpace", O::IgnoreNonSpace},
        {u"IgnoreSymbols", O::IgnoreSymbols},
        {u"IgnoreKanaType", O::IgnoreKanaType},
        {u"IgnoreWidth", O::IgnoreWidth},
        {u"OrdinalIgnoreCase", O::OrdinalIgnoreCase},
        {u"StringSort", O::StringSort},
        {u"Ordinal", O::Ordinal},
    }};
};

} // namespace Ostrel::Math
