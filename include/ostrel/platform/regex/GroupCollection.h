#pragma once

#include "ostrel/platform/regex/Group.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace System::Text::RegularExpressions {

class RegexCore;

/// The groups of a match, numbered as .NET numbers them: 0 is the whole match,
/// then the unnamed groups from left to right, then the named ones.
class GroupCollection {
public:
    /// No groups.
    GroupCollection() = default;
    /// The given groups of a match of `regex`.
    GroupCollection(std::vector<Group> groups, std::shared_ptr<const RegexCore> regex)
        : groups_(std::move(groups)), regex_(std::move(regex)) {}

    /// The number of groups, the whole match included.
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(groups_.size()); }
    /// Group `groupnum`; an unsuccessful group when there is no such group.
    [[nodiscard]] Group operator[](int groupnum) const;
    /// The group named `groupname` (or numbered, "2"); unsuccessful when unknown.
    [[nodiscard]] Group operator[](std::u16string_view groupname) const;

private:
    std::vector<Group> groups_;
    std::shared_ptr<const RegexCore> regex_;
};

} // namespace System::Text::RegularExpressions
