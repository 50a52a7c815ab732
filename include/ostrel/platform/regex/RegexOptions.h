#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Text::RegularExpressions {

/// How a `Regex` reads its pattern, with the .NET flag values. `RightToLeft`,
/// `ECMAScript` and `NonBacktracking` are not supported (the constructor
/// raises `ArgumentOutOfRangeException`); `Compiled` and `CultureInvariant`
/// are accepted and change nothing.
enum class RegexOptions : int {
    None = 0,
    IgnoreCase = 0x0001,              ///< Letters match in any case (ICU case folding).
    Multiline = 0x0002,               ///< "^" and "$" also match at the start and end of every line.
    ExplicitCapture = 0x0004,         ///< Only named groups capture.
    Compiled = 0x0008,                ///< Accepted, no effect.
    Singleline = 0x0010,              ///< "." also matches "\n".
    IgnorePatternWhitespace = 0x0020, ///< White space in the pattern is ignored and "#" starts a comment.
    RightToLeft = 0x0040,             ///< Not supported.
    ECMAScript = 0x0100,              ///< Not supported.
    CultureInvariant = 0x0200,        ///< Accepted; matching never depends on the culture.
    NonBacktracking = 0x0400,         ///< Not supported.
};

/// The union of two option sets.
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<int>(a) | static_cast<int>(b));
}

/// The intersection of two option sets.
constexpr RegexOptions operator&(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether `options` contains every flag of `flag`.
constexpr bool HasFlag(RegexOptions options, RegexOptions flag) {
    return (options & flag) == flag;
}

} // namespace System::Text::RegularExpressions

namespace Ostrel::Math {

/// The members of `System::Text::RegularExpressions::RegexOptions`.
template <>
struct EnumNames<System::Text::RegularExpressions::RegexOptions> {
    using O = System::Text::RegularExpressions::RegexOptions;
    static constexpr std::array<EnumName<O>, 11> Values = {{
        {u"None", O::None},
        {u"IgnoreCase", O::IgnoreCase},
        {u"Multiline", O::Multiline},
        {u"ExplicitCapture", O::ExplicitCapture},
        {u"Compiled", O::Compiled},
        {u"Singleline", O::Singleline},
        {u"IgnorePatternWhitespace", O::IgnorePatternWhitespace},
        {u"RightToLeft", O::RightToLeft},
        {u"ECMAScript", O::ECMAScript},
        {u"CultureInvariant", O::CultureInvariant},
        {u"NonBacktracking", O::NonBacktracking},
    }};
};

} // namespace Ostrel::Math
