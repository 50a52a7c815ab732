#pragma once

#include <string>
#include <vector>

namespace System::Globalization {

/// The culture-specific symbols and conventions of number text, with the .NET
/// property names. The defaults are the invariant culture's.
struct NumberFormatInfo {
    std::u16string NumberDecimalSeparator = u".";           ///< Decimal point of plain numbers.
    std::u16string NumberGroupSeparator = u",";             ///< Thousands separator of plain numbers.
    std::vector<int> NumberGroupSizes{3};                   ///< Digit group sizes, least significant first.
    int NumberDecimalDigits = 2;                            ///< Default decimals of the "N" format.
    int NumberNegativePattern = 1;                          ///< .NET pattern of negative "N" numbers ("-n").
    std::u16string NegativeSign = u"-";                     ///< Minus sign.
    std::u16string PositiveSign = u"+";                     ///< Plus sign.
    std::u16string NaNSymbol = u"NaN";                      ///< Text of a NaN.
    std::u16string PositiveInfinitySymbol = u"Infinity";    ///< Text of +∞.
    std::u16string NegativeInfinitySymbol = u"-Infinity";   ///< Text of −∞.
    std::u16string PercentSymbol = u"%";                    ///< Percent sign.
    std::u16string PerMilleSymbol = u"\u2030";              ///< Per-mille sign.
    std::u16string PercentDecimalSeparator = u".";          ///< Decimal point of "P" numbers.
    std::u16string PercentGroupSeparator = u",";            ///< Thousands separator of "P" numbers.
    std::vector<int> PercentGroupSizes{3};                  ///< Digit group sizes of "P" numbers.
    int PercentDecimalDigits = 2;                           ///< Default decimals of the "P" format.
    int PercentNegativePattern = 0;                         ///< .NET pattern of negative "P" numbers.
    int PercentPositivePattern = 0;                         ///< .NET pattern of positive "P" numbers.
    std::u16string CurrencySymbol = u"\u00A4";              ///< Currency sign.
    std::u16string CurrencyDecimalSeparator = u".";         ///< Decimal point of "C" numbers.
    std::u16string CurrencyGroupSeparator = u",";           ///< Thousands separator of "C" numbers.
    std::vector<int> CurrencyGroupSizes{3};                 ///< Digit group sizes of "C" numbers.
    int CurrencyDecimalDigits = 2;                          ///< Default decimals of the "C" format.
    int CurrencyNegativePattern = 0;                        ///< .NET pattern of negative "C" numbers.
    int CurrencyPositivePattern = 0;                        ///< .NET pattern of positive "C" numbers.
};

} // namespace System::Globalization
