#pragma once

#include "ostrel/platform/globalization/DateTimeFormatInfo.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What the date and time formatter and the exact parser share: the expansion
/// of the one-letter standard formats into custom patterns, and the reading of
/// a custom pattern into its tokens.
namespace System::DateTimeText {

/// A standard format as a custom pattern and the conventions it is read with.
struct StandardPattern {
    std::u16string Pattern;                                  ///< The custom pattern.
    const Globalization::DateTimeFormatInfo* Info = nullptr; ///< The culture's or the invariant conventions.
    bool Universal = false; ///< "U": the text is UTC (the formatter converts to UTC first).
};

/// The pattern of the standard format `letter` in the conventions `culture`;
/// false when `letter` is not a standard format.
[[nodiscard]] bool ExpandStandard(char16_t letter, const Globalization::DateTimeFormatInfo& culture,
                                  StandardPattern& out);

/// How many times the character at `pos` repeats from `pos` on.
[[nodiscard]] std::size_t RepeatCount(std::u16string_view format, std::size_t pos);

/// One piece of a custom date and time pattern: a field letter with its repeat
/// count, or literal text.
struct FormatToken {
    /// The field letter (`y`, `M`, `d`, `h`, `H`, `m`, `s`, `f`, `F`, `t`, `z`,
    /// `g`, `K`, and ':' and '/' for the culture's separators); 0 for literal text.
    char16_t Letter = 0;
    /// How often the letter repeats (1 for `K`, ':' and '/', which never group,
    /// and for a letter after '%').
    std::size_t Count = 0;
    /// The literal text, with its quotes and backslashes removed.
    std::u16string Literal;
    /// Whether the literal is one character escaped by a backslash outside
    /// quotes (the exact parser then compares it as is, white space included).
    bool Escaped = false;
};

/// Reads a custom pattern token by token, as the formatter and the exact
/// parser both understand it.
class FormatReader {
public:
    /// What `Next` found.
    enum class Result {
        Token,     ///< A token was read.
        End,       ///< The pattern is used up.
        Malformed, ///< A lone or doubled '%', an unclosed quote or a trailing backslash.
    };

    /// A reader at the start of `format`.
    explicit FormatReader(std::u16string_view format) : format_(format) {}

    /// Reads the next token into `token` (its literal storage is reused).
    [[nodiscard]] Result Next(FormatToken& token);

private:
    [[nodiscard]] Result ReadQuoted(char16_t quote, FormatToken& token);

    std::u16string_view format_;
    std::size_t pos_ = 0;
};

} // namespace System::DateTimeText
