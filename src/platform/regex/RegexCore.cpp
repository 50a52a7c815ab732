#include "RegexCore.h"

#include "../IcuSupport.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"

#include <unicode/parseerr.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace System::Text::RegularExpressions {
namespace {

constexpr int Unsupported =
    static_cast<int>(RegexOptions::RightToLeft | RegexOptions::ECMAScript | RegexOptions::NonBacktracking);
constexpr int Known =
    static_cast<int>(RegexOptions::IgnoreCase | RegexOptions::Multiline | RegexOptions::ExplicitCapture |
                     RegexOptions::Compiled | RegexOptions::Singleline |
                     RegexOptions::IgnorePatternWhitespace | RegexOptions::CultureInvariant);

// The backtracking memory one match may use.
constexpr int32_t StackLimit = 8 * 1024 * 1024;

uint32_t IcuFlags(RegexOptions options) {
    uint32_t flags = UREGEX_UNIX_LINES | UREGEX_ERROR_ON_UNKNOWN_ESCAPES;
    if (HasFlag(options, RegexOptions::IgnoreCase)) {
        flags |= UREGEX_CASE_INSENSITIVE;
    }
    if (HasFlag(options, RegexOptions::Multiline)) {
        flags |= UREGEX_MULTILINE;
    }
    if (HasFlag(options, RegexOptions::Singleline)) {
        flags |= UREGEX_DOTALL;
    }
    if (HasFlag(options, RegexOptions::IgnorePatternWhitespace)) {
        flags |= UREGEX_COMMENTS;
    }
    return flags;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiAlnum(char16_t c) {
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether a "{" at `pos` opens a quantifier "{n}", "{n,}" or "{n,m}"; `end`
// becomes the position after its "}".
bool IsQuantifier(std::u16string_view pattern, std::size_t pos, std::size_t& end) {
    std::size_t i = pos + 1;
    const std::size_t first = i;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        ++i;
    }
    if (i == first) {
        return false;
    }
    if (i < pattern.size() && pattern[i] == u',') {
        ++i;
        while (i < pattern.size() && IsDigit(pattern[i])) {
            ++i;
        }
    }
    if (i >= pattern.size() || pattern[i] != u'}') {
        return false;
    }
    end = i + 1;
    return true;
}

// The pattern in ICU's syntax where .NET's reads differently: a "{" or "}"
// that is no quantifier is a literal brace, "\0" is the octal escape of U+0000
// (with up to two more octal digits), and "(?'name'…)" and "\k'name'" are
// named groups. `origin` receives the pattern position of every character, for
// error messages.
class PatternTranslator {
public:
    PatternTranslator(std::u16string_view pattern, std::vector<std::size_t>& origin)
        : pattern_(pattern), origin_(origin) {}

    std::u16string Run() {
        while (i_ < pattern_.size()) {
            if (pattern_[i_] == u'\\' && i_ + 1 < pattern_.size()) {
                Escape();
            } else if (classDepth_ > 0) {
                InsideClass();
            } else {
                OutsideClass();
            }
        }
        return std::move(out_);
    }

private:
    void Emit(std::u16string_view text, std::size_t from) {
        out_.append(text);
        origin_.insert(origin_.end(), text.size(), from);
    }

    void Copy(std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            Emit(pattern_.substr(k, 1), k);
        }
    }

    // Copies the characters up to `to` and moves past them.
    void CopyTo(std::size_t to) {
        Copy(i_, to);
        i_ = to;
    }

    // The name of "'name'" at `pos`, as "<name>"; empty when there is none.
    std::u16string QuotedName(std::size_t pos, std::size_t& end) const {
        std::size_t k = pos + 1;
        while (k < pattern_.size() && IsAsciiAlnum(pattern_[k])) {
            ++k;
        }
        if (k == pos + 1 || k >= pattern_.size() || pattern_[k] != u'\'') {
            return {};
        }
        end = k + 1;
        return std::u16string(u"<").append(pattern_.substr(pos + 1, k - pos - 1)).append(u">");
    }

    // "\0" with up to two more octal digits, as ICU's "\x{hh}".
    void OctalZero() {
        std::size_t k = i_ + 2;
        int value = 0;
        while (k < pattern_.size() && k < i_ + 4 && pattern_[k] >= u'0' && pattern_[k] <= u'7') {
            value = value * 8 + (pattern_[k++] - u'0');
        }
        const char16_t hex[] = {
            u'\\', u'x', u'{', u"0123456789abcdef"[value >> 4], u"0123456789abcdef"[value & 15], u'}'};
        Emit(std::u16string_view(hex, 6), i_);
        i_ = k;
    }

    // A backslash and what it escapes.
    void Escape() {
        const char16_t d = pattern_[i_ + 1];
        if (d == u'Q') {
            const std::size_t quoteEnd = pattern_.find(u"\\E", i_ + 2);
            CopyTo(quoteEnd == std::u16string_view::npos ? pattern_.size() : quoteEnd + 2);
            return;
        }
        if (d == u'0') {
            OctalZero();
            return;
        }
        std::size_t end = 0;
        if (d == u'k' && i_ + 2 < pattern_.size() && pattern_[i_ + 2] == u'\'') {
            const std::u16string name = QuotedName(i_ + 2, end);
            if (!name.empty()) {
                Emit(u"\\k", i_);
                Emit(name, i_ + 2);
                i_ = end;
                return;
            }
        }
        CopyTo(i_ + 2);
        // Escapes with a braced argument ("\p{L}", "\x{41}") keep their braces.
        if ((d == u'p' || d == u'P' || d == u'x' || d == u'N') && i_ < pattern_.size() &&
            pattern_[i_] == u'{') {
            const std::size_t close = pattern_.find(u'}', i_);
            CopyTo(close == std::u16string_view::npos ? pattern_.size() : close + 1);
        }
    }

    // A character inside a class, which may nest.
    void InsideClass() {
        const char16_t c = pattern_[i_];
        if (c == u'[') {
            ++classDepth_;
        } else if (c == u']') {
            --classDepth_;
        }
        CopyTo(i_ + 1);
    }

    // The start of a class: a "]" right after "[" or "[^" is a literal.
    void OpenClass() {
        classDepth_ = 1;
        CopyTo(i_ + 1);
        if (i_ < pattern_.size() && pattern_[i_] == u'^') {
            CopyTo(i_ + 1);
        }
        if (i_ < pattern_.size() && pattern_[i_] == u']') {
            CopyTo(i_ + 1);
        }
    }

    // A character outside classes: braces that are no quantifier become
    // literals, "(?'name'" becomes "(?<name>".
    void OutsideClass() {
        const char16_t c = pattern_[i_];
        std::size_t end = 0;
        if (c == u'[') {
            OpenClass();
        } else if (c == u'{' && IsQuantifier(pattern_, i_, end)) {
            CopyTo(end);
        } else if (c == u'{' || c == u'}') {
            Emit(u"\\", i_);
            CopyTo(i_ + 1);
        } else if (c == u'(' && pattern_.substr(i_, 3) == u"(?'" && !QuotedName(i_ + 2, end).empty()) {
            Emit(u"(?", i_);
            Emit(QuotedName(i_ + 2, end), i_ + 2);
            i_ = end;
        } else {
            CopyTo(i_ + 1);
        }
    }

    std::u16string_view pattern_;
    std::vector<std::size_t>& origin_;
    std::u16string out_;
    std::size_t i_ = 0;
    int classDepth_ = 0;
};

std::u16string Translate(std::u16string_view pattern, std::vector<std::size_t>& origin) {
    return PatternTranslator(pattern, origin).Run();
}

// Every "(?<name>" in the pattern. Some may stand inside a class or after an
// escape; the caller keeps only the names ICU knows as groups.
std::vector<std::u16string> CandidateNames(std::u16string_view pattern) {
    std::vector<std::u16string> names;
    for (std::size_t i = 0; i + 3 < pattern.size(); ++i) {
        if (pattern.substr(i, 3) != u"(?<" || !IsAsciiLetter(pattern[i + 3])) {
            continue;
        }
        std::size_t end = i + 3;
        while (end < pattern.size() && IsAsciiAlnum(pattern[end])) {
            ++end;
        }
        if (end < pattern.size() && pattern[end] == u'>') {
            names.emplace_back(pattern.substr(i + 3, end - i - 3));
        }
        i = end - 1;
    }
    return names;
}

} // namespace

RegexCore::RegexCore(std::u16string_view pattern, RegexOptions options, std::chrono::milliseconds timeout)
    : Options(options), Timeout(timeout), Pattern(pattern) {
    const int flags = static_cast<int>(options);
    if ((flags & Unsupported) != 0 || (flags & ~Known & ~Unsupported) != 0) {
        throw ArgumentOutOfRangeException("options",
                                          "RightToLeft, ECMAScript and NonBacktracking are not supported.");
    }
    if (timeout.count() <= 0 || timeout.count() >= std::numeric_limits<int32_t>::max()) {
        throw ArgumentOutOfRangeException("matchTimeout");
    }
    if (pattern.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw ArgumentException("The pattern is too long.", "pattern");
    }
    Icu::EnsureInitialised();
    std::vector<std::size_t> origin;
    const std::u16string translated = Translate(pattern, origin);
    if (translated.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw ArgumentException("The pattern is too long.", "pattern");
    }
    const icu::UnicodeString text(false, translated.data(), static_cast<int32_t>(translated.size()));
    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    pattern_.reset(icu::RegexPattern::compile(text, IcuFlags(options), where, status));
    if (U_FAILURE(status) || pattern_ == nullptr) {
        // ICU counts the offset within the line, just past the offending
        // character; on the first line it maps back onto the caller's pattern.
        std::string place;
        if (where.line > 1) {
            place = "line " + std::to_string(where.line) + ", offset " + std::to_string(where.offset);
        } else {
            const auto at = static_cast<std::size_t>(where.offset < 1 ? 1 : where.offset);
            place = "offset " + std::to_string(at <= origin.size() ? origin[at - 1] + 1 : pattern.size());
        }
        throw ArgumentException("Invalid pattern '" + Utf16ToUtf8(pattern) + "' at " + place + ": " +
                                    u_errorName(status),
                                "pattern");
    }

    // ICU numbers every group from left to right; .NET puts the named groups
    // after the unnamed ones, and with ExplicitCapture only named groups count.
    std::unique_ptr<icu::RegexMatcher> probe(pattern_->matcher(status));
    if (U_FAILURE(status) || probe == nullptr) {
        Icu::Fail("Could not create an ICU regex matcher",
                  U_FAILURE(status) ? status : U_MEMORY_ALLOCATION_ERROR);
    }
    const int icuCount = probe->groupCount();
    std::vector<std::pair<int, std::u16string>> named; // ICU number, name
    for (const std::u16string& name : CandidateNames(translated)) {
        UErrorCode lookup = U_ZERO_ERROR;
        const int32_t number = pattern_->groupNumberFromName(
            icu::UnicodeString(false, name.data(), static_cast<int32_t>(name.size())), lookup);
        if (U_SUCCESS(lookup) &&
            std::none_of(named.begin(), named.end(), [&](const auto& n) { return n.first == number; })) {
            named.emplace_back(number, name);
        }
    }
    std::sort(named.begin(), named.end());
    icuGroup_.push_back(0);
    if (!HasFlag(options, RegexOptions::ExplicitCapture)) {
        for (int group = 1; group <= icuCount; ++group) {
            if (std::none_of(named.begin(), named.end(), [&](const auto& n) { return n.first == group; })) {
                icuGroup_.push_back(group);
            }
        }
    }
    for (const auto& [number, name] : named) {
        names_.emplace_back(name, static_cast<int>(icuGroup_.size()));
        icuGroup_.push_back(number);
    }
}

int RegexCore::GroupNumber(std::u16string_view name) const {
    for (const auto& [groupName, number] : names_) {
        if (groupName == name) {
            return number;
        }
    }
    return -1;
}

RegexCore::Search::Search(std::shared_ptr<const RegexCore> core, std::shared_ptr<const std::u16string> text)
    : core_(std::move(core)), text_(std::move(text)) {
    if (text_->size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw ArgumentOutOfRangeException("input", "The text is too long for a regular expression.");
    }
    input_ = icu::UnicodeString(false, text_->data(), static_cast<int32_t>(text_->size()));
    UErrorCode status = U_ZERO_ERROR;
    matcher_.reset(core_->pattern_->matcher(input_, status));
    if (U_SUCCESS(status) && matcher_ != nullptr) {
        matcher_->setTimeLimit(static_cast<int32_t>(core_->Timeout.count()), status);
        matcher_->setStackLimit(StackLimit, status);
    }
    if (U_FAILURE(status) || matcher_ == nullptr) {
        Icu::Fail("Could not create an ICU regex matcher",
                  U_FAILURE(status) ? status : U_MEMORY_ALLOCATION_ERROR);
    }
}

Match RegexCore::Search::First(int start) {
    done_ = false;
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher_->find(start, status);
    return Result(found, status);
}

Match RegexCore::Search::Next() {
    if (done_) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher_->find(status);
    return Result(found, status);
}

Match RegexCore::Search::Result(bool found, UErrorCode status) {
    if (status == U_REGEX_TIME_OUT) {
        throw RegexMatchTimeoutException("The regular expression match ran past its time limit.",
                                         core_->Pattern);
    }
    if (status == U_REGEX_STACK_OVERFLOW) {
        throw RegexMatchTimeoutException(
            "The regular expression match ran past its backtracking memory limit.", core_->Pattern);
    }
    if (U_FAILURE(status)) {
        Icu::Fail("Regular expression match failed", status);
    }
    if (!found) {
        done_ = true;
        return {};
    }
    std::vector<Group> groups;
    groups.reserve(core_->icuGroup_.size());
    for (const int group : core_->icuGroup_) {
        const int32_t start = matcher_->start(group, status);
        const int32_t end = matcher_->end(group, status);
        if (U_FAILURE(status)) {
            Icu::Fail("Regular expression match failed", status);
        }
        groups.push_back(start < 0 ? Group() : Group(text_, start, end - start));
    }
    return Match(GroupCollection(std::move(groups), core_), core_, text_);
}

} // namespace System::Text::RegularExpressions
