#include "ostrel/platform/regex/GroupCollection.h"

#include "RegexCore.h"

#include <cstddef>

namespace System::Text::RegularExpressions {

Group GroupCollection::operator[](int groupnum) const {
    if (groupnum < 0 || static_cast<std::size_t>(groupnum) >= groups_.size()) {
        return {};
    }
    return groups_[static_cast<std::size_t>(groupnum)];
}

Group GroupCollection::operator[](std::u16string_view groupname) const {
    // A name of digits is a group number, as in .NET.
    if (!groupname.empty() && groupname.size() <= 9 &&
        groupname.find_first_not_of(u"0123456789") == std::u16string_view::npos) {
        int number = 0;
        for (const char16_t c : groupname) {
            number = number * 10 + (c - u'0');
        }
        return (*this)[number];
    }
    return regex_ == nullptr ? Group() : (*this)[regex_->GroupNumber(groupname)];
}

} // namespace System::Text::RegularExpressions
