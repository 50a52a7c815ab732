#pragma once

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
