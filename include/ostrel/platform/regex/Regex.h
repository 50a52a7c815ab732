#pragma once

#include "ostrel/platform/regex/Match.h"
#include "ostrel/platform/regex/RegexOptions.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace System::Text::RegularExpressions {

class RegexCore;

/// Computes the replacement text of one match.
using MatchEvaluator = std::function<std::u16string(const Match&)>;

/// A compiled regular expression over UTF-16 text, on ICU's regular
/// expressions, with the members of .NET's `Regex`. Positions and lengths count
/// UTF-16 code units. The dialect is ICU's, which agrees with .NET's for the
/// common constructs: "\d" is any Unicode decimal digit, "\w", "\s", "\b",
/// classes, lazy and possessive quantifiers, look-around, back references and
/// named groups "(?<name>…)". Only "\n" ends a line for "^", "$" and ".".
///
/// A bad pattern raises `ArgumentException` ("pattern") naming the offset. Every
/// single match operation has a time limit (`MatchTimeout`, counted in steps of
/// ICU's match engine, roughly milliseconds) and an 8 MB backtracking limit;
/// past either it raises `RegexMatchTimeoutException`. A regex is immutable:
/// copies share the compiled pattern and any thread may use it.
class Regex {
public:
    /// The match time limit used when none is given.
    static constexpr std::chrono::milliseconds DefaultMatchTimeout{2000};

    /// Compiles `pattern`.
    explicit Regex(std::u16string_view pattern, RegexOptions options = RegexOptions::None);
    /// Compiles `pattern` with a match time limit of 1 ms to about 24 days
    /// (else `ArgumentOutOfRangeException`, "matchTimeout").
    Regex(std::u16string_view pattern, RegexOptions options, std::chrono::milliseconds matchTimeout);

    /// The options the pattern was compiled with.
    [[nodiscard]] RegexOptions Options() const noexcept;
    /// The time limit of one match operation.
    [[nodiscard]] std::chrono::milliseconds MatchTimeout() const noexcept;
    /// The pattern text.
    [[nodiscard]] const std::u16string& ToString() const noexcept;

    /// Whether the pattern matches somewhere in `input`.
    [[nodiscard]] bool IsMatch(std::u16string_view input) const;
    /// Whether the pattern matches at or after `startat` (0 to the length,
    /// else `ArgumentOutOfRangeException`).
    [[nodiscard]] bool IsMatch(std::u16string_view input, int startat) const;
    /// The first match in `input`.
    [[nodiscard]] RegularExpressions::Match Match(std::u16string_view input) const;
    /// The first match at or after `startat`; look-behind still sees the text before.
    [[nodiscard]] RegularExpressions::Match Match(std::u16string_view input, int startat) const;
    /// Every match in `input`, left to right; after an empty match the search
    /// goes on one code unit further.
    [[nodiscard]] std::vector<RegularExpressions::Match> Matches(std::u16string_view input) const;

    /// `input` with every match replaced by `replacement`, in which "$1",
    /// "${name}", "$0" or "$&", "$`", "$'", "$+", "$_" and "$$" stand for a
    /// group, the match, the text before and after it, the last group, the
    /// whole input and "$"; a reference to a group that does not exist is
    /// copied literally.
    [[nodiscard]] std::u16string Replace(std::u16string_view input, std::u16string_view replacement) const;
    /// As `Replace`, replacing at most `count` matches (−1 for all; below −1
    /// raises `ArgumentOutOfRangeException`).
    [[nodiscard]] std::u16string Replace(std::u16string_view input, std::u16string_view replacement,
                                         int count) const;
    /// `input` with every match replaced by what `evaluator` returns for it.
    [[nodiscard]] std::u16string Replace(std::u16string_view input, const MatchEvaluator& evaluator) const;

    /// The pieces of `input` between the matches; the text of every capturing
    /// group that took part in a match comes after the piece before it. No
    /// match gives `input` alone.
    [[nodiscard]] std::vector<std::u16string> Split(std::u16string_view input) const;
    /// As `Split`, into at most `count` pieces before the captured groups (0
    /// for no limit; negative raises `ArgumentOutOfRangeException`).
    [[nodiscard]] std::vector<std::u16string> Split(std::u16string_view input, int count) const;

    /// `str` with the metacharacters \ * + ? | { [ ( ) ^ $ . # and white space
    /// escaped, so that it matches itself literally.
    [[nodiscard]] static std::u16string Escape(std::u16string_view str);

    /// Whether `pattern` matches somewhere in `input`.
    [[nodiscard]] static bool IsMatch(std::u16string_view input, std::u16string_view pattern,
                                      RegexOptions options = RegexOptions::None);
    /// The first match of `pattern` in `input`.
    [[nodiscard]] static RegularExpressions::Match
    Match(std::u16string_view input, std::u16string_view pattern, RegexOptions options = RegexOptions::None);
    /// Every match of `pattern` in `input`.
    [[nodiscard]] static std::vector<RegularExpressions::Match>
    Matches(std::u16string_view input, std::u16string_view pattern,
            RegexOptions options = RegexOptions::None);
    /// `input` with every match of `pattern` replaced by `replacement`.
    [[nodiscard]] static std::u16string Replace(std::u16string_view input, std::u16string_view pattern,
                                                std::u16string_view replacement,
                                                RegexOptions options = RegexOptions::None);
    /// `input` split at the matches of `pattern`.
    [[nodiscard]] static std::vector<std::u16string>
    Split(std::u16string_view input, std::u16string_view pattern, RegexOptions options = RegexOptions::None);

private:
    std::shared_ptr<const RegexCore> core_;
};

} // namespace System::Text::RegularExpressions
