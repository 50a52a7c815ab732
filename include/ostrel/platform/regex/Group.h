#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace System::Text::RegularExpressions {

/// The text one capturing group (or the whole match) took, as .NET's `Group`:
/// a position and length in UTF-16 code units of the searched text, which the
/// group shares with its match.
class Group {
public:
    /// A group that did not take part in the match.
    Group() = default;
    /// A successful group over `length` code units of `text` from `index`.
    Group(std::shared_ptr<const std::u16string> text, int index, int length)
        : text_(std::move(text)), index_(index), length_(length), success_(true) {}

    /// Whether the group took part in the match.
    [[nodiscard]] bool Success() const noexcept { return success_; }
    /// Where the captured text starts (0 when unsuccessful).
    [[nodiscard]] int Index() const noexcept { return index_; }
    /// The length of the captured text (0 when unsuccessful).
    [[nodiscard]] int Length() const noexcept { return length_; }
    /// The captured text ("" when unsuccessful).
    [[nodiscard]] std::u16string Value() const {
        return success_ ? text_->substr(static_cast<std::size_t>(index_), static_cast<std::size_t>(length_))
                        : std::u16string();
    }

private:
    std::shared_ptr<const std::u16string> text_;
    int index_ = 0;
    int length_ = 0;
    bool success_ = false;
};

} // namespace System::Text::RegularExpressions
