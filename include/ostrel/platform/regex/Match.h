#pragma once

#include "ostrel/platform/regex/Group.h"
#include "ostrel/platform/regex/GroupCollection.h"

#include <memory>
#include <string>

namespace System::Text::RegularExpressions {

class RegexCore;

/// One match of a `Regex` in a text, as .NET's `Match`: the whole match and its
/// groups. A match keeps the searched text alive, so it stays valid after the
/// caller's string is gone.
class Match {
public:
    /// A failed match (`Success()` is false).
    Match() = default;
    /// A match whose groups are `groups` (group 0 is the whole match).
    Match(GroupCollection groups, std::shared_ptr<const RegexCore> regex,
          std::shared_ptr<const std::u16string> text);

    /// Whether the search found a match.
    [[nodiscard]] bool Success() const noexcept { return whole_.Success(); }
    /// Where the match starts.
    [[nodiscard]] int Index() const noexcept { return whole_.Index(); }
    /// The length of the match.
    [[nodiscard]] int Length() const noexcept { return whole_.Length(); }
    /// The matched text.
    [[nodiscard]] std::u16string Value() const { return whole_.Value(); }
    /// The groups of the match.
    [[nodiscard]] const GroupCollection& Groups() const noexcept { return groups_; }
    /// The next match in the same text, searched from the end of this one (one
    /// further after an empty match); a failed match after a failed one.
    /// `RegexMatchTimeoutException` as for `Regex::Match`.
    [[nodiscard]] Match NextMatch() const;

private:
    GroupCollection groups_;
    Group whole_;
    std::shared_ptr<const RegexCore> regex_;
    std::shared_ptr<const std::u16string> text_;
};

} // namespace System::Text::RegularExpressions
