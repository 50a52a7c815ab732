#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Globalization {

/// The Unicode general category of a character, with the .NET values.
enum class UnicodeCategory : int {
    UppercaseLetter = 0,          ///< Lu
    LowercaseLetter = 1,          ///< Ll
    TitlecaseLetter = 2,          ///< Lt
    ModifierLetter = 3,           ///< Lm
    OtherLetter = 4,              ///< Lo
    NonSpacingMark = 5,           ///< Mn
    SpacingCombiningMark = 6,     ///< Mc
    EnclosingMark = 7,            ///< Me
    DecimalDigitNumber = 8,       ///< Nd
    LetterNumber = 9,             ///< Nl
    OtherNumber = 10,             ///< No
    SpaceSeparator = 11,          ///< Zs
    LineSeparator = 12,           ///< Zl
    ParagraphSeparator = 13,      ///< Zp
    Control = 14,                 ///< Cc
    Format = 15,                  ///< Cf
    Surrogate = 16,               ///< Cs
    PrivateUse = 17,              ///< Co
    ConnectorPunctuation = 18,    ///< Pc
    DashPunctuation = 19,         ///< Pd
    OpenPunctuation = 20,         ///< Ps
    ClosePunctuation = 21,        ///< Pe
    InitialQuotePunctuation = 22, ///< Pi
    FinalQuotePunctuation = 23,   ///< Pf
    OtherPunctuation = 24,        ///< Po
    MathSymbol = 25,              ///< Sm
    CurrencySymbol = 26,          ///< Sc
    ModifierSymbol = 27,          ///< Sk
    OtherSymbol = 28,             ///< So
    OtherNotAssigned = 29,        ///< Cn
};

} // namespace System::Globalization

namespace Ostrel::Math {

/// The members of `System::Globalization::UnicodeCategory`.
template <>
struct EnumNames<System::Globalization::UnicodeCategory> {
    using C = System::Globalization::UnicodeCategory;
    static constexpr std::array<EnumName<C>, 30> Values = {{
        {u"UppercaseLetter", C::UppercaseLetter},
        {u"LowercaseLetter", C::LowercaseLetter},
        {u"TitlecaseLetter", C::TitlecaseLetter},
        {u"ModifierLetter", C::ModifierLetter},
        {u"OtherLetter", C::OtherLetter},
        {u"NonSpacingMark", C::NonSpacingMark},
        {u"SpacingCombiningMark", C::SpacingCombiningMark},
        {u"EnclosingMark", C::EnclosingMark},
        {u"DecimalDigitNumber", C::DecimalDigitNumber},
        {u"LetterNumber", C::LetterNumber},
        {u"OtherNumber", C::OtherNumber},
        {u"SpaceSeparator", C::SpaceSeparator},
        {u"LineSeparator", C::LineSeparator},
        {u"ParagraphSeparator", C::ParagraphSeparator},
        {u"Control", C::Control},
        {u"Format", C::Format},
        {u"Surrogate", C::Surrogate},
        {u"PrivateUse", C::PrivateUse},
        {u"ConnectorPunctuation", C::ConnectorPunctuation},
        {u"DashPunctuation", C::DashPunctuation},
        {u"OpenPunctuation", C::OpenPunctuation},
        {u"ClosePunctuation", C::ClosePunctuation},
        {u"InitialQuotePunctuation", C::InitialQuotePunctuation},
        {u"FinalQuotePunctuation", C::FinalQuotePunctuation},
        {u"OtherPunctuation", C::OtherPunctuation},
        {u"MathSymbol", C::MathSymbol},
        {u"CurrencySymbol", C::CurrencySymbol},
        {u"ModifierSymbol", C::ModifierSymbol},
        {u"OtherSymbol", C::OtherSymbol},
        {u"OtherNotAssigned", C::OtherNotAssigned},
    }};
};

} // namespace Ostrel::Math
