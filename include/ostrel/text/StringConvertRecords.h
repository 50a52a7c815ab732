#pragma once

#include "ostrel/text/FormatComponent.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// The small text notations of the application: linked texts that embed live
/// references to entity properties, the parameter-name notation with
/// parenthesised and bracketed numbers, parameter-type pairs, CSV and
/// tab-separated lines, and the splitting, line-break and white-space helpers.
///
/// Every function is pure and may be called from any thread. Positions count
/// UTF-16 code units; texts that are not valid UTF-16 are handled code unit by
/// code unit and never rejected.
namespace Ostrel::Math::StringConvert {

/// The tag that opens a link segment of a linked text.
inline constexpr std::u16string_view TextLinkTagS = u"{#Link#}";
/// The tag that closes a link segment of a linked text.
inline constexpr std::u16string_view TextLinkTagE = u"{#/Link#}";
/// The number of fields of a parameter-type pair.
inline constexpr int MaxParameterType = 2;

// Linked text: «{#Link#}LinkName:EntityID:PropertyID:ParameterType:Value{#/Link#}»
// between plain text; the Value may itself hold ':'.

/// Appends the segments of `value` to the five parallel lists: a plain segment
/// has null name, IDs and type and its text in `values`. "" appends nothing.
void DivStringFormat(std::u16string_view value, std::vector<std::optional<std::u16string>>& linkNames,
                     std::vector<std::optional<std::u16string>>& entityIDs,
                     std::vector<std::optional<std::u16string>>& propertyIDs,
                     std::vector<std::optional<std::u16string>>& parameterTypes,
                     std::vector<std::u16string>& values);
/// The segments of `value`. A tag without its closing tag is plain text, and
/// so is a link of fewer than five fields (its text without the tags).
[[nodiscard]] std::vector<FormatComponent> DivStringFormat(std::u16string_view value);

/// One link segment: the tags around the five fields joined by ':'.
[[nodiscard]] std::u16string JoinStringFormat(std::u16string_view linkName, std::u16string_view entityID,
                                              std::u16string_view propertyID,
                                              std::u16string_view parameterType, std::u16string_view value);
/// For every index of `values`, the value alone where the link name is null
/// (or missing), else its link segment (a missing or null field written as "").
[[nodiscard]] std::u16string JoinStringFormat(std::span<const std::optional<std::u16string>> linkNames,
                                              std::span<const std::optional<std::u16string>> entityIDs,
                                              std::span<const std::optional<std::u16string>> propertyIDs,
                                              std::span<const std::optional<std::u16string>> parameterTypes,
                                              std::span<const std::u16string> values);
/// The linked text of `list`: plain segments as their text, links as link segments.
[[nodiscard]] std::u16string JoinStringFormat(std::span<const FormatComponent> list);
/// The plain concatenation of `values`.
[[nodiscard]] std::u16string JoinStringFormat(std::span<const std::u16string> values);

/// The displayed form of a linked text (every value concatenated), after
/// «サイズ(書式付き)» is replaced by «サイズ»; "" for "".
[[nodiscard]] std::u16string GetDisplayNameOfStringFormat(std::u16string_view format);
/// `format` with every link whose EntityID (through `ToUInt32`) is not in
/// `enableIDs` turned into plain text keeping its value; adjacent plain texts
/// are merged and empty ones dropped.
[[nodiscard]] std::u16string
RemoveInvalidLinksFromStringFormat(std::u16string_view format,
                                   const std::unordered_set<std::uint32_t>& enableIDs);
/// `format` with every link whose EntityID is a key of `replacedIDs` pointed at
/// the mapped ID (in decimal) and every other link turned into plain text
/// keeping its value; plain texts merged as by `RemoveInvalidLinksFromStringFormat`.
[[nodiscard]] std::u16string
ReplaceLinksFromStringFormat(std::u16string_view format,
                             const std::unordered_map<std::uint32_t, std::uint32_t>& replacedIDs);
/// Reads «external-entity» (numbers through `SplitToUInt32` at '-'): with two
/// or more numbers `externalID` is the first and the second is returned; with
/// one it is returned and `externalID` is 0; for "" 0 and `externalID` 0.
[[nodiscard]] std::uint32_t GetEntityIDAndExternalID(std::u16string_view string, std::uint32_t& externalID);

// Parameter notation: «Pipe(25)[2]» is the base name «Pipe», parenthesis group
// 0 «25» and bracket group 0 «2». Groups are read from the left up to the
// first empty or unclosed one.

/// The text before the first '[' and then before the first '('; null for "".
[[nodiscard]] std::optional<std::u16string> GetParameterName(std::u16string_view name);
/// The contents of parenthesis group `index`, "0" when there is no such group; null for "".
[[nodiscard]] std::optional<std::u16string> GetParameterParenthesis(std::u16string_view name, int index);
/// `ToInt32` of `GetParameterParenthesis` (0 for "").
[[nodiscard]] std::int32_t GetParameterParenthesisToInt(std::u16string_view name, int index);
/// `ToDouble` of `GetParameterParenthesis` (0 for "").
[[nodiscard]] double GetParameterParenthesisToDouble(std::u16string_view name, int index);
/// The number of parenthesis groups; 0 for "".
[[nodiscard]] int CountParameterParenthesis(std::u16string_view name);
/// The contents of bracket group `index`, "0" when there is no such group (also for "").
[[nodiscard]] std::u16string GetParameterBracket(std::u16string_view name, int index);
/// `ToInt32` of `GetParameterBracket`.
[[nodiscard]] std::int32_t GetParameterBracketToInt(std::u16string_view name, int index);
/// `ToDouble` of `GetParameterBracket`.
[[nodiscard]] double GetParameterBracketToDouble(std::u16string_view name, int index);
/// Writes `newNumber` in decimal as the contents of parenthesis group `index`
/// and returns true; false with `name` unchanged when there is no such group.
[[nodiscard]] bool SetParameterParenthesis(std::u16string& name, int index, std::int32_t newNumber);
/// Turns named placeholders into a composite format: «a{X}b{Y}» gives
/// «a{0}b{1}», «X», «Y» (element 0 the format, then the names in order). A
/// '{' without a later '}' and everything after it are copied as they are.
[[nodiscard]] std::vector<std::u16string> CreateParameterFormat(std::u16string_view parameterFormat);
/// The two fields of a parameter-type pair, missing ones ""; a text with more
/// '|' keeps the rest in the second field («A|B|C» gives «A», «B|C»). Null for null.
[[nodiscard]] std::optional<std::vector<std::u16string>>
SplitParameterType(std::optional<std::u16string_view> parameterType);
/// The first field of the pair; null for null.
[[nodiscard]] std::optional<std::u16string>
GetParameterType(std::optional<std::u16string_view> parameterType);
/// At most the first two elements joined by '|', an empty second one dropped.
[[nodiscard]] std::u16string JoinParameterType(std::span<const std::u16string> typeArray);

// CSV and tab-separated lines.

/// The fields joined by ','; every non-empty field in quotation marks with
/// each mark inside doubled, empty fields as nothing. A list of one empty
/// field is written «""» so that it reads back as itself; "" for no fields.
[[nodiscard]] std::u16string GetCsvString(std::span<const std::u16string> values);
/// `GetCsvString` with a tab as separator (fields still quoted).
[[nodiscard]] std::u16string GetTabString(std::span<const std::u16string> values);
/// The fields of one line: a field that starts with a quotation mark runs to
/// the mark that is followed by `delimiter` or the end of the line, with each
/// doubled mark inside read as one; other marks are plain text, and so is every
/// line break. A quoted field still open at the end of the line is dropped.
/// Reads back every line `GetCsvString` writes as its fields. Empty for "".
[[nodiscard]] std::vector<std::u16string> SplitCsvString(std::u16string_view line, char16_t delimiter);
/// `SplitCsvString` at ','.
[[nodiscard]] std::vector<std::u16string> SplitCsvString(std::u16string_view line);
/// `SplitCsvString` at tab.
[[nodiscard]] std::vector<std::u16string> SplitTabString(std::u16string_view line);

// Splitting.

/// `text` split at every `delimiter` (empty pieces kept), at most `maxCount`
/// pieces, the last holding the rest; one piece when `maxCount` ≤ 1 or the
/// delimiter is empty; none for "".
[[nodiscard]] std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view delimiter,
                                                int maxCount);
/// `Split` at a one-character delimiter.
[[nodiscard]] std::vector<std::u16string> Split(std::u16string_view text, char16_t delimiter, int maxCount);
/// The pieces between successive matches of `pattern` and the piece after the
/// last one ("" gives one empty piece). With `regex` the pattern is a regular
/// expression (`System::Text::RegularExpressions::Regex`; a bad pattern raises
/// `ArgumentException`), otherwise literal text (an empty one matches nowhere).
[[nodiscard]] std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view pattern,
                                                bool regex);
/// The trimmed text split at runs of white space; no empty pieces.
[[nodiscard]] std::vector<std::u16string> SplitByWhiteSpace(std::u16string_view str);
/// The pieces between the multiplication signs '×' («200×100»), empty pieces
/// kept («×1» gives «», «1»); none for "".
[[nodiscard]] std::vector<std::u16string> SplitX(std::u16string_view str);

// Line breaks, white space and comparison.

/// Every line feed not already after a carriage return becomes "\r\n"; other
/// carriage returns stay. Null and "" unchanged.
[[nodiscard]] std::optional<std::u16string> ReplaceLFtoCRLF(std::optional<std::u16string_view> str);
/// `str` without any '\r' or '\n'.
[[nodiscard]] std::u16string RemoveReturnCode(std::u16string_view str);
/// The text before the first '\r', then before the first '\n'.
[[nodiscard]] std::u16string RemoveAfterReturnCode(std::u16string_view str);
/// `str` without control characters (Unicode category Cc).
[[nodiscard]] std::u16string RemoveControl(std::u16string_view str);
/// `str` without white-space characters; null unchanged.
[[nodiscard]] std::optional<std::u16string> RemoveWhiteSpaces(std::optional<std::u16string_view> str);
/// Every backslash (shown as a yen sign in Japanese fonts) replaced by a space.
[[nodiscard]] std::u16string ConvertYenToSpace(std::u16string_view str);
/// True when both are empty (null counts as empty) or they are equal code unit by code unit.
[[nodiscard]] bool IsEqualString(std::u16string_view str1, std::u16string_view str2);
/// True when both are empty, or of equal length and equal element by element by `IsEqualString`.
[[nodiscard]] bool IsEqualStringArray(std::span<const std::u16string> ar1,
                                      std::span<const std::u16string> ar2);
/// True when any character of `chars` occurs in `str`.
[[nodiscard]] bool ContainsOfAny(std::u16string_view str, std::u16string_view chars);
/// `categoryName` + «未設定» (not set), preceded by `str` + `delimiter` when `str` is not empty.
[[nodiscard]] std::u16string AddOutsideZoneName(std::u16string_view categoryName, std::u16string_view str,
                                                std::u16string_view delimiter);
/// `AddOutsideZoneName` with the delimiter «、».
[[nodiscard]] std::u16string AddOutsideZoneName(std::u16string_view categoryName, std::u16string_view str);
/// Summarises dotted entity paths: "" for none; for one first component, the
/// component when some entry is that component alone, else the last
/// components of the entries joined by «、»; for several, the first components
/// in order of appearance joined by «、», each not named alone followed by
/// «(一部)» (partial). Whether a component is whole does not depend on order.
[[nodiscard]] std::u16string ToStringEntityList(std::span<const std::u16string> entityList);

namespace detail {

/// The records of a CSV text: a line break outside quoted fields ("\n" or
/// "\r\n"; a final one ends the last record) ends a record, which is read as
/// by `SplitCsvString`. Null when a quoted field is still open at the end.
[[nodiscard]] std::optional<std::vector<std::vector<std::u16string>>>
SplitCsvRecords(std::u16string_view text, char16_t delimiter);

} // namespace detail

} // namespace Ostrel::Math::StringConvert
