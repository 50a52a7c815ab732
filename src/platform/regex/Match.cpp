#include "ostrel/platform/regex/Match.h"

#include "RegexCore.h"

#include <cstddef>
#include <utility>

namespace System::Text::RegularExpressions {

Match::Match(GroupCollection groups, std::shared_ptr<const RegexCore> regex,
             std::shared_ptr<const std::u16string> text)
    : groups_(std::move(groups)), whole_(groups_[0]), regex_(std::move(regex)), text_(std::move(text)) {}

Match Match::NextMatch() const {
    if (!Success() || regex_ == nullptr) {
        return {};
    }
    // After an empty match the search moves on by one character, a surrogate
    // pair whole, as the searches of `Regex::Matches` do.
    int start = Index() + Length();
    if (Length() == 0) {
        const auto at = static_cast<std::size_t>(start);
        const bool pair = at + 1 < text_->size() && (*text_)[at] >= 0xD800 && (*text_)[at] <= 0xDBFF &&
                          (*text_)[at + 1] >= 0xDC00 && (*text_)[at + 1] <= 0xDFFF;
        start += pair ? 2 : 1;
    }
    if (start > static_cast<int>(text_->size())) {
        return {};
    }
    RegexCore::Search search(regex_, text_);
    return search.First(start);
}

} // namespace System::Text::RegularExpressions
