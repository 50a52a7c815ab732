#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Globalization {

/// Which parts a number text may have, with the .NET flag values.
enum class NumberStyles : int {
    None = 0,
    AllowLeadingWhite = 0x0001,
    AllowTrailingWhite = 0x0002,
    AllowLeadingSign = 0x0004,
    AllowTrailingSign = 0x0008,
    AllowParentheses = 0x0010,
    AllowDecimalPoint = 0x0020,
    AllowThousands = 0x0040,
    AllowExponent = 0x0080,
    AllowCurrencySymbol = 0x0100,
    AllowHexSpecifier = 0x0200,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Currency = Number | AllowParentheses | AllowCurrencySymbol,
    Any = Currency | AllowExponent,
};

/// The union of two style sets.
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}

/// The intersection of two style sets.
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether `styles` contains every flag of `flag`.
constexpr bool HasFlag(NumberStyles styles, NumberStyles flag) {
    return (styles & flag) == flag;
}

} // namespace System::Globalization

namespace Ostrel::Math {

/// The members of `System::Globalization::NumberStyles`.
template <>
struct EnumNames<System::Globalization::NumberStyles> {
    using S = System::Globalization::NumberStyles;
    static constexpr std::array<EnumName<S>, 17> Values = {{
        {u"None", S::None},
        {u"AllowLeadingWhite", S::AllowLeadingWhite},
        {u"AllowTrailingWhite", S::AllowTrailingWhite},
        {u"AllowLeadingSign", S::AllowLeadingSign},
        {u"AllowTrailingSign", S::AllowTrailingSign},
        {u"AllowParentheses", S::AllowParentheses},
        {u"AllowDecimalPoint", S::AllowDecimalPoint},
        {u"AllowThousands", S::AllowThousands},
        {u"AllowExponent", S::AllowExponent},
        {u"AllowCurrencySymbol", S::AllowCurrencySymbol},
        {u"AllowHexSpecifier", S::AllowHexSpecifier},
        {u"Integer", S::Integer},
        {u"HexNumber", S::HexNumber},
        {u"Number", S::Number},
        {u"Float", S::Float},
        {u"Currency", S::Currency},
        {u"Any", S::Any},
    }};
};

} // namespace Ostrel::Math
