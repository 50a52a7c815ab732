#pragma once

#include "ostrel/platform/regex/Match.h"
#include "ostrel/platform/regex/RegexOptions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace System::Text::RegularExpressions {

/// The compiled pattern behind a `Regex` and its matches: the ICU pattern, the
/// .NET numbering of its groups and the match limits. Immutable once built;
/// each search makes its own ICU matcher.
class RegexCore {
public:
    /// Compiles `pattern`; `ArgumentException` for a bad pattern,
    /// `ArgumentOutOfRangeException` for unsupported options or a bad timeout.
    RegexCore(std::u16string_view pattern, RegexOptions options, std::chrono::milliseconds timeout);

    RegexOptions Options;
    std::chrono::milliseconds Timeout;
    std::u16string Pattern;

    /// The number of groups in the .NET numbering, the whole match included.
    [[nodiscard]] int GroupCount() const noexcept { return static_cast<int>(icuGroup_.size()); }
    /// The .NET number of the group named `name`, −1 when there is none.
    [[nodiscard]] int GroupNumber(std::u16string_view name) const;

    /// Searches one text: the first match at a position, then the following ones.
    class Search {
    public:
        Search(std::shared_ptr<const RegexCore> core, std::shared_ptr<const std::u16string> text);
        // The matcher refers to `input_` by address.
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;
        /// The first match at or after `start`.
        [[nodiscard]] Match First(int start);
        /// The match after the last one found (failed after a failed one).
        [[nodiscard]] Match Next();

    private:
        [[nodiscard]] Match Result(bool found, UErrorCode status);

        std::shared_ptr<const RegexCore> core_;
        std::shared_ptr<const std::u16string> text_;
        icu::UnicodeString input_; // read-only alias of *text_
        std::unique_ptr<icu::RegexMatcher> matcher_;
        bool done_ = false;
    };

private:
    std::unique_ptr<icu::RegexPattern> pattern_;
    std::vector<int> icuGroup_;                         // .NET number → ICU group number
    std::vector<std::pair<std::u16string, int>> names_; // name → .NET number
};

} // namespace System::Text::RegularExpressions
