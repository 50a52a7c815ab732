#pragma once

#include "ostrel/platform/EnumNames.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The character-set side of the text utilities: the fixed character sets,
/// classification into numbering sets, counting labels up and down («A1»,
/// «ｂ», «③», «007»), conversions between numbering sets and integers, width
/// and kana conversion, the label groups, code page 932 byte widths, the slope
/// symbols and the natural, number-aware ordering of labels.
///
/// Strings are UTF-16; positions and lengths count code units. Every function
/// is pure and may be called from any thread. Runs of digits are counted and
/// compared exactly whatever their length; where a result holds a run as a
/// 32-bit integer, a run beyond the `int` range saturates at 2147483647.
namespace Ostrel::Math::StringConvert {

/// Half-width digits.
inline constexpr std::u16string_view halfNumbers = u"0123456789";
/// Full-width digits.
inline constexpr std::u16string_view fullNumbers = u"０１２３４５６７８９";
/// Half-width lower-case letters.
inline constexpr std::u16string_view halfAlphaS = u"abcdefghijklmnopqrstuvwxyz";
/// Half-width upper-case letters.
inline constexpr std::u16string_view halfAlphaL = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// Full-width lower-case letters.
inline constexpr std::u16string_view fullAlphaS = u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
/// Full-width upper-case letters.
inline constexpr std::u16string_view fullAlphaL = u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
/// Circled numbers ① to ⑳.
inline constexpr std::u16string_view circleNumbers = u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳";
/// Hiragana in iroha order (48 members, ending in ん).
inline constexpr std::u16string_view fullirohaH =
    u"いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせすん";
/// Hiragana in gojūon order.
inline constexpr std::u16string_view fullaiueoH =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをん";
/// Katakana in iroha order (48 members, ending in ン).
inline constexpr std::u16string_view fullirohaK =
    u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセスン";
/// Katakana in gojūon order.
inline constexpr std::u16string_view fullaiueoK =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン";
/// Half-width katakana in iroha order.
inline constexpr std::u16string_view halfirohaK = u"ｲﾛﾊﾆﾎﾍﾄﾁﾘﾇﾙｦﾜｶﾖﾀﾚｿﾂﾈﾅﾗﾑｳﾉｵｸﾔﾏｹﾌｺｴﾃｱｻｷﾕﾒﾐｼﾋﾓｾｽﾝ";
/// Half-width katakana in gojūon order.
inline constexpr std::u16string_view halfaiueoK = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ";
/// Full-width katakana that have a half-width form, position by position with `halfKana`.
inline constexpr std::u16string_view fullKana = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘ"
                                                u"ホマミムメモヤユヨラリルレロワヲンァィゥェォッャュョー";
/// Half-width katakana, position by position with `fullKana`.
inline constexpr std::u16string_view halfKana = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮｰ";
/// Voiced and semi-voiced katakana, one per pair of `halfDKana`.
inline constexpr std::u16string_view fullDKana = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
/// Half-width voiced and semi-voiced katakana: base letter and mark, pair k matching `fullDKana`[k].
inline constexpr std::u16string_view halfDKana = u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";

/// The numbering set of a character or text.
enum class NumberType : std::int32_t {
    None = 0,          ///< In no numbering set.
    HalfNumber = 1,    ///< `halfNumbers`.
    FullNumber = 2,    ///< `fullNumbers`.
    HalfAlphaS = 3,    ///< `halfAlphaS`.
    HalfAlphaL = 4,    ///< `halfAlphaL`.
    FullAlphaS = 5,    ///< `fullAlphaS`.
    FullAlphaL = 6,    ///< `fullAlphaL`.
    CircleNumbers = 7, ///< `circleNumbers`.
};

/// What `GetCompareWord` found at an index of a mixed list.
enum class CompareType : std::int32_t {
    String = 0, ///< A non-empty string.
    Num = 1,    ///< A number.
    None = 2,   ///< Past the end, or an empty string.
};

/// A mixed list of strings and 32-bit integers (`DivideNumberAndString`).
using IntegerStringList = std::vector<std::variant<std::u16string, std::int32_t>>;
/// A mixed list of strings and doubles (`DivideString`, `DivideStringToDecimal`).
using NumberStringList = std::vector<std::variant<std::u16string, double>>;

// Classification.

/// The common numbering set of every character of `text`; `None` for an empty
/// text or as soon as two characters differ in set.
[[nodiscard]] NumberType GetStringNumberType(std::u16string_view text);

// Counting labels.

/// `text` with its trailing run counted up by one: «A1» → «A2», «099» → «100»,
/// «B» → «C»; the last member of a letter set stays («Z» → «Z»). "" for "".
[[nodiscard]] std::u16string GetCountupText(std::u16string_view text);
/// `text` with its trailing run counted down by one, no lower than 0 or the
/// first member of the set: «1» → «0», «0» → «0», «a» → «a». "" for "".
[[nodiscard]] std::u16string GetCountDownText(std::u16string_view text);
/// The next label of a text whose characters all lie in one numbering set, as
/// an odometer with carry: «AZ» → «BA», «ZZ» → «AAA», «⑳» → «①①». Any other
/// text is returned unchanged; null stays null.
[[nodiscard]] std::optional<std::u16string> GetNextText(std::optional<std::u16string_view> text);
/// The greater of two labels of the same numbering set (the longer; at equal
/// length the one with the greater code unit at the first difference);
/// `text` when they are equal or not of one set.
[[nodiscard]] std::u16string GetMaxText(std::u16string_view text, std::u16string_view check_text);

// Integer conversions: bijective base 26 ("A" = 1, "Z" = 26, "AA" = 27).

/// The value of a text of `halfAlphaS` letters; −1 when it is empty, has other
/// characters or its value exceeds 2147483647.
[[nodiscard]] int GetHalfAlphaSToInt(std::u16string_view text);
/// The value of a text of `halfAlphaL` letters; −1 as for `GetHalfAlphaSToInt`.
[[nodiscard]] int GetHalfAlphaLToInt(std::u16string_view text);
/// The value of a text of `fullAlphaS` letters; −1 as for `GetHalfAlphaSToInt`.
[[nodiscard]] int GetFullAlphaSToInt(std::u16string_view text);
/// The value of a text of `fullAlphaL` letters; −1 as for `GetHalfAlphaSToInt`.
[[nodiscard]] int GetFullAlphaLToInt(std::u16string_view text);
/// The `halfAlphaS` letters of `value`; "" for 0 and negative values.
[[nodiscard]] std::u16string GetHalfAlphaSToString(int value);
/// The `halfAlphaL` letters of `value`; "" for 0 and negative values.
[[nodiscard]] std::u16string GetHalfAlphaLToString(int value);
/// The `fullAlphaS` letters of `value`; "" for 0 and negative values.
[[nodiscard]] std::u16string GetFullAlphaSToString(int value);
/// The `fullAlphaL` letters of `value`; "" for 0 and negative values.
[[nodiscard]] std::u16string GetFullAlphaLToString(int value);

// Width and kana conversion.

/// `fullNumber` with each of the first ten members of the set of `numberType`
/// replaced by the half digit of the same index; other characters (and members
/// from the eleventh on, which have no digit) are copied. `None` returns the input.
[[nodiscard]] std::u16string ToHalfNumber(std::u16string_view fullNumber, NumberType numberType);
/// `halfNumber` with each half digit replaced by the member of the set of
/// `numberType` at the digit's index; other characters are copied. `None`
/// returns the input.
[[nodiscard]] std::u16string ToFullNumber(std::u16string_view halfNumber, NumberType numberType);
/// `text` with half-width katakana made full-width: voiced and semi-voiced
/// pairs («ｶﾞ» → «ガ») first, then single letters; marks outside a listed pair stay.
[[nodiscard]] std::u16string ToFullKana(std::u16string_view text);

// Label groups.

/// The label groups offered to the user, by group number: 0 katakana in iroha
/// order, 1 katakana in gojūon order, 2 hiragana in iroha order, 3 hiragana in
/// gojūon order, 4 full-width capitals, 5 full-width small letters, 6 the
/// full-width digits «１» to «９»; each member a one-character string.
[[nodiscard]] std::map<int, std::vector<std::u16string>> GetStringListBySpecificGroup();

// Code page 932 width.

/// Whether `character` takes a single non-zero byte in code page 932.
[[nodiscard]] bool IsHalfWidthCharacter(char16_t character);
/// The number of bytes of `str` in code page 932; a character the code page
/// lacks counts as its one-byte "?".
[[nodiscard]] int GetLengthOfAnsi(std::u16string_view str);

// Slope symbols.

/// `value` with `PrivateCharCode::SlopeUp` replaced by "◢" and
/// `PrivateCharCode::SlopeDown` by "◣"; null stays null.
[[nodiscard]] std::optional<std::u16string> ConvertSlopeSymbol(std::optional<std::u16string_view> value);

// Natural ordering.

/// Splits `divString` into the text before its trailing digits (up to and
/// including the last non-digit; "" when the whole text is digits) and their
/// value (saturated at 2147483647); false when it does not end in a half or
/// full digit, with the whole text and 0 («ab» gives «ab»).
[[nodiscard]] bool DivideStringNumber(std::u16string_view divString, std::u16string& string, int& number);
/// The runs of `divString` in order: each maximal run of half and full digits
/// as its value (saturated at 2147483647), the text between as strings.
[[nodiscard]] IntegerStringList DivideNumberAndString(std::u16string_view divString);
/// As `DivideNumberAndString`, with the values as doubles (correctly rounded).
[[nodiscard]] NumberStringList DivideString(std::u16string_view divString);
/// The numbers of `str` (an optional minus sign, digits with an optional
/// decimal part, or a decimal part alone) that the current culture reads as
/// doubles, and the text between them; a number it cannot read (full-width
/// digits) stays part of the text.
[[nodiscard]] NumberStringList DivideStringToDecimal(std::u16string_view str);
/// The natural order of two labels («A2» before «A10»): the runs compare in
/// turn, text by the current culture's comparison, digit runs by value, a
/// text run after a digit run; a label whose runs all match a longer one's
/// comes first; labels with equal runs compare as whole texts. −1, 0 or 1.
[[nodiscard]] int CompareIndexString(std::u16string_view str1, std::u16string_view str2);
/// The natural order of `x` and `y` through their `DivideString` lists.
[[nodiscard]] int CompareDivideNumber(std::u16string_view x, std::u16string_view y);
/// The natural order of `x` and `y` through the given lists: element by
/// element, strings by the current culture's comparison and after numbers,
/// numbers (an empty string counting as 0) as doubles; then the shorter list
/// first, else an empty text first, else the culture's comparison of the texts.
[[nodiscard]] int CompareDivideNumber(std::u16string_view x, const NumberStringList& listX,
                                      std::u16string_view y, const NumberStringList& listY);
/// What `strList` holds at `index`: `String` (into `str`) for a non-empty
/// string, `Num` (into `num`) for a number, `None` past either end or for an
/// empty string; the outputs are written only for their own result.
[[nodiscard]] CompareType GetCompareWord(int index, const NumberStringList& strList, std::u16string& str,
                                         double& num);

} // namespace Ostrel::Math::StringConvert

namespace Ostrel::Math {

/// The members of `StringConvert::NumberType`.
template <>
struct EnumNames<StringConvert::NumberType> {
    using N = StringConvert::NumberType;
    static constexpr std::array<EnumName<N>, 8> Values = {{
        {u"None", N::None},
        {u"HalfNumber", N::HalfNumber},
        {u"FullNumber", N::FullNumber},
        {u"HalfAlphaS", N::HalfAlphaS},
        {u"HalfAlphaL", N::HalfAlphaL},
        {u"FullAlphaS", N::FullAlphaS},
        {u"FullAlphaL", N::FullAlphaL},
        {u"CircleNumbers", N::CircleNumbers},
    }};
};

/// The members of `StringConvert::CompareType`.
template <>
struct EnumNames<StringConvert::CompareType> {
    using C = StringConvert::CompareType;
    static constexpr std::array<EnumName<C>, 3> Values = {{
        {u"String", C::String},
        {u"Num", C::Num},
        {u"None", C::None},
    }};
};

} // namespace Ostrel::Math
