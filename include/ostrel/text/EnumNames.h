#pragma once

#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/math/vector/View.h"
#include "ostrel/platform/DateTimeKind.h"
#include "ostrel/platform/DayOfWeek.h"
#include "ostrel/platform/MidpointRounding.h"
#include "ostrel/platform/globalization/CompareOptions.h"
#include "ostrel/platform/globalization/DateTimeStyles.h"
#include "ostrel/platform/globalization/NumberStyles.h"
#include "ostrel/platform/globalization/UnicodeCategory.h"
#include "ostrel/platform/regex/RegexOptions.h"

#include <array>
#include <string_view>

namespace Ostrel::Math {

/// One member of an enumeration: its name as written in the source, and its value.
template <typename T>
struct EnumName {
    std::u16string_view Name; ///< The member's name.
    T Value;                  ///< The member's value.
};

namespace detail {

template <typename T>
inline constexpr bool EnumNamesMissing = false;

} // namespace detail

/// The members of an enumeration, for reading them back from text
/// (`StringConvert::ToEnum`). A specialisation has a `Values` array of
/// `EnumName<T>`, every member listed once, combinations of flags included.
template <typename T>
struct EnumNames {
    static_assert(detail::EnumNamesMissing<T>,
                  "EnumNames<T> has no specialisation for this enumeration: list its members in an "
                  "EnumNames<T> specialisation (see ostrel/text/EnumNames.h)");
};

/// The members of `SpatialResult`.
template <>
struct EnumNames<SpatialResult> {
    static constexpr std::array<EnumName<SpatialResult>, 6> Values = {{
        {u"None", SpatialResult::None},
        {u"InSide", SpatialResult::InSide},
        {u"OutSide", SpatialResult::OutSide},
        {u"OnFace", SpatialResult::OnFace},
        {u"OnLine", SpatialResult::OnLine},
        {u"OnEdge", SpatialResult::OnEdge},
    }};
};

/// The members of `View::Plane`.
template <>
struct EnumNames<View::Plane> {
    static constexpr std::array<EnumName<View::Plane>, 7> Values = {{
        {u"None", View::Plane::None},
        {u"Top", View::Plane::Top},
        {u"Bottom", View::Plane::Bottom},
        {u"Left", View::Plane::Left},
        {u"Right", View::Plane::Right},
        {u"Front", View::Plane::Front},
        {u"Back", View::Plane::Back},
    }};
};

/// The members of `View::Axis`.
template <>
struct EnumNames<View::Axis> {
    static constexpr std::array<EnumName<View::Axis>, 4> Values = {{
        {u"None", View::Axis::None},
        {u"X", View::Axis::X},
        {u"Y", View::Axis::Y},
        {u"Z", View::Axis::Z},
    }};
};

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

/// The members of `System::Globalization::DateTimeStyles`.
template <>
struct EnumNames<System::Globalization::DateTimeStyles> {
    using S = System::Globalization::DateTimeStyles;
    static constexpr std::array<EnumName<S>, 10> Values = {{
        {u"None", S::None},
        {u"AllowLeadingWhite", S::AllowLeadingWhite},
        {u"AllowTrailingWhite", S::AllowTrailingWhite},
        {u"AllowInnerWhite", S::AllowInnerWhite},
        {u"AllowWhiteSpaces", S::AllowWhiteSpaces},
        {u"NoCurrentDateDefault", S::NoCurrentDateDefault},
        {u"AdjustToUniversal", S::AdjustToUniversal},
        {u"AssumeLocal", S::AssumeLocal},
        {u"AssumeUniversal", S::AssumeUniversal},
        {u"RoundtripKind", S::RoundtripKind},
    }};
};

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

/// The members of `System::DayOfWeek`.
template <>
struct EnumNames<System::DayOfWeek> {
    using D = System::DayOfWeek;
    static constexpr std::array<EnumName<D>, 7> Values = {{
        {u"Sunday", D::Sunday},
        {u"Monday", D::Monday},
        {u"Tuesday", D::Tuesday},
        {u"Wednesday", D::Wednesday},
        {u"Thursday", D::Thursday},
        {u"Friday", D::Friday},
        {u"Saturday", D::Saturday},
    }};
};

/// The members of `System::DateTimeKind`.
template <>
struct EnumNames<System::DateTimeKind> {
    static constexpr std::array<EnumName<System::DateTimeKind>, 3> Values = {{
        {u"Unspecified", System::DateTimeKind::Unspecified},
        {u"Utc", System::DateTimeKind::Utc},
        {u"Local", System::DateTimeKind::Local},
    }};
};

/// The members of `System::MidpointRounding`.
template <>
struct EnumNames<System::MidpointRounding> {
    using M = System::MidpointRounding;
    static constexpr std::array<EnumName<M>, 5> Values = {{
        {u"ToEven", M::ToEven},
        {u"AwayFromZero", M::AwayFromZero},
        {u"ToZero", M::ToZero},
        {u"ToNegativeInfinity", M::ToNegativeInfinity},
        {u"ToPositiveInfinity", M::ToPositiveInfinity},
    }};
};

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
