#include "ostrel/platform/regex/Regex.h"

#include "RegexCore.h"

#include "ostrel/platform/Exceptions.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace System::Text::RegularExpressions {
namespace {

std::shared_ptr<const std::u16string> Share(std::u16string_view input) {
    return std::make_shared<const std::u16string>(input);
}

void CheckStart(std::u16string_view input, int startat) {
    if (startat < 0 || static_cast<std::size_t>(startat) > input.size()) {
        throw ArgumentOutOfRangeException("startat",
                                          "Start index cannot be less than 0 or greater than input length.");
    }
}

// Calls `onMatch` for every match from the start while it returns true.
template <typename OnMatch>
void ForEachMatch(const std::shared_ptr<const RegexCore>& core,
                  const std::shared_ptr<const std::u16string>& text, OnMatch onMatch) {
    RegexCore::Search search(core, text);
    // Each match ends past the previous one or is empty and followed by a
    // search one position further, so there are at most length + 1 matches.
    for (Match match = search.First(0); match.Success(); match = search.Next()) {
        if (!onMatch(match)) {
            return;
        }
    }
}

// One piece of a replacement pattern: literal text or a reference.
struct Substitution {
    enum class Kind { Literal, Group, Before, After, LastGroup, Input };
    Kind What = Kind::Literal;
    std::u16string Text;
    int GroupNumber = 0;
};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The .NET replacement syntax: "$n", "${name}", "$&", "$`", "$'", "$+", "$_",
// "$$"; a "$" that starts no valid reference is literal.
std::vector<Substitution> ParseReplacement(std::u16string_view replacement, const RegexCore& core) {
    std::vector<Substitution> parts;
    const auto literal = [&](std::u16string_view text) {
        if (parts.empty() || parts.back().What != Substitution::Kind::Literal) {
            parts.push_back({});
        }
        parts.back().Text.append(text);
    };
    const auto reference = [&](Substitution::Kind kind, int group = 0) {
        Substitution part;
        part.What = kind;
        part.GroupNumber = group;
        parts.push_back(std::move(part));
    };
    const auto groupOf = [&](std::u16string_view name) -> int {
        if (!name.empty() && name.size() <= 9 &&
            name.find_first_not_of(u"0123456789") == std::u16string_view::npos) {
            int number = 0;
            for (const char16_t c : name) {
                number = number * 10 + (c - u'0');
            }
            return number < core.GroupCount() ? number : -1;
        }
        return core.GroupNumber(name);
    };

    std::size_t i = 0;
    while (i < replacement.size()) {
        const char16_t c = replacement[i];
        if (c != u'$' || i + 1 >= replacement.size()) {
            literal(replacement.substr(i, 1));
            ++i;
            continue;
        }
        const char16_t next = replacement[i + 1];
        if (IsDigit(next)) {
            std::size_t end = i + 1;
            while (end < replacement.size() && IsDigit(replacement[end])) {
                ++end;
            }
            const int group = groupOf(replacement.substr(i + 1, end - i - 1));
            if (group >= 0) {
                reference(Substitution::Kind::Group, group);
                i = end;
                continue;
            }
        } else if (next == u'{') {
            const std::size_t close = replacement.find(u'}', i + 2);
            if (close != std::u16string_view::npos) {
                const int group = groupOf(replacement.substr(i + 2, close - i - 2));
                if (group >= 0) {
                    reference(Substitution::Kind::Group, group);
                    i = close + 1;
                    continue;
                }
            }
        } else {
            const Substitution::Kind kinds[] = {Substitution::Kind::Literal,   Substitution::Kind::Group,
                                                Substitution::Kind::Before,    Substitution::Kind::After,
                                                Substitution::Kind::LastGroup, Substitution::Kind::Input};
            const std::u16string_view marks = u"$&`'+_";
            const std::size_t mark = marks.find(next);
            if (mark != std::u16string_view::npos) {
                if (mark == 0) {
                    literal(u"$");
                } else {
                    reference(kinds[mark]);
                }
                i += 2;
                continue;
            }
        }
        literal(u"$");
        ++i;
    }
    return parts;
}

void AppendSubstitution(std::u16string& out, const std::vector<Substitution>& parts, const Match& match,
                        std::u16string_view input) {
    const auto index = static_cast<std::size_t>(match.Index());
    const auto end = index + static_cast<std::size_t>(match.Length());
    for (const Substitution& part : parts) {
        switch (part.What) {
        case Substitution::Kind::Literal:
            out.append(part.Text);
            break;
        case Substitution::Kind::Group:
            out.append(match.Groups()[part.GroupNumber].Value());
            break;
        case Substitution::Kind::Before:
            out.append(input.substr(0, index));
            break;
        case Substitution::Kind::After:
            out.append(input.substr(end));
            break;
        case Substitution::Kind::LastGroup:
            out.append(match.Groups()[match.Groups().Count() - 1].Value());
            break;
        case Substitution::Kind::Input:
            out.append(input);
            break;
        }
    }
}

template <typename Substitute>
std::u16string ReplaceMatches(const std::shared_ptr<const RegexCore>& core, std::u16string_view input,
                              int count, Substitute substitute) {
    if (count < -1) {
        throw ArgumentOutOfRangeException("count", "Count cannot be less than -1.");
    }
    if (count == 0) {
        return std::u16string(input);
    }
    const auto text = Share(input);
    std::u16string out;
    std::size_t done = 0;
    ForEachMatch(core, text, [&](const Match& match) {
        const auto index = static_cast<std::size_t>(match.Index());
        out.append(*text, done, index - done);
        substitute(out, match);
        done = index + static_cast<std::size_t>(match.Length());
        return count < 0 || --count > 0;
    });
    out.append(*text, done);
    return out;
}

} // namespace

Regex::Regex(std::u16string_view pattern, RegexOptions options)
    : Regex(pattern, options, DefaultMatchTimeout) {}

Regex::Regex(std::u16string_view pattern, RegexOptions options, std::chrono::milliseconds matchTimeout)
    : core_(std::make_shared<const RegexCore>(pattern, options, matchTimeout)) {}

RegexOptions Regex::Options() const noexcept {
    return core_->Options;
}

std::chrono::milliseconds Regex::MatchTimeout() const noexcept {
    return core_->Timeout;
}

const std::u16string& Regex::ToString() const noexcept {
    return core_->Pattern;
}

bool Regex::IsMatch(std::u16string_view input) const {
    return Match(input, 0).Success();
}

bool Regex::IsMatch(std::u16string_view input, int startat) const {
    return Match(input, startat).Success();
}

Match Regex::Match(std::u16string_view input) const {
    return Match(input, 0);
}

Match Regex::Match(std::u16string_view input, int startat) const {
    CheckStart(input, startat);
    RegexCore::Search search(core_, Share(input));
    return search.First(startat);
}

std::vector<Match> Regex::Matches(std::u16string_view input) const {
    std::vector<RegularExpressions::Match> matches;
    ForEachMatch(core_, Share(input), [&](const RegularExpressions::Match& match) {
        matches.push_back(match);
        return true;
    });
    return matches;
}

std::u16string Regex::Replace(std::u16string_view input, std::u16string_view replacement) const {
    return Replace(input, replacement, -1);
}

std::u16string Regex::Replace(std::u16string_view input, std::u16string_view replacement, int count) const {
    const std::vector<Substitution> parts = ParseReplacement(replacement, *core_);
    return ReplaceMatches(core_, input, count,
                          [&](std::u16string& out, const RegularExpressions::Match& match) {
                              AppendSubstitution(out, parts, match, input);
                          });
}

std::u16string Regex::Replace(std::u16string_view input, const MatchEvaluator& evaluator) const {
    if (!evaluator) {
        throw ArgumentNullException("evaluator");
    }
    return ReplaceMatches(core_, input, -1, [&](std::u16string& out, const RegularExpressions::Match& match) {
        out.append(evaluator(match));
    });
}

std::vector<std::u16string> Regex::Split(std::u16string_view input) const {
    return Split(input, 0);
}

std::vector<std::u16string> Regex::Split(std::u16string_view input, int count) const {
    if (count < 0) {
        throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
    }
    if (count == 1) {
        return {std::u16string(input)};
    }
    int splits = count - 1; // −1: no limit
    const auto text = Share(input);
    std::vector<std::u16string> pieces;
    std::size_t done = 0;
    ForEachMatch(core_, text, [&](const RegularExpressions::Match& match) {
        const auto index = static_cast<std::size_t>(match.Index());
        pieces.push_back(text->substr(done, index - done));
        done = index + static_cast<std::size_t>(match.Length());
        for (int group = 1; group < match.Groups().Count(); ++group) {
            const Group captured = match.Groups()[group];
            if (captured.Success()) {
                pieces.push_back(captured.Value());
            }
        }
        return --splits != 0;
    });
    if (pieces.empty()) {
        return {std::u16string(input)};
    }
    pieces.push_back(text->substr(done));
    return pieces;
}

std::u16string Regex::Escape(std::u16string_view str) {
    std::u16string out;
    out.reserve(str.size());
    for (const char16_t c : str) {
        switch (c) {
        case u'\t':
            out.append(u"\\t");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\f':
            out.append(u"\\f");
            break;
        case u'\\':
        case u'*':
        case u'+':
        case u'?':
        case u'|':
        case u'{':
        case u'[':
        case u'(':
        case u')':
        case u'^':
        case u'$':
        case u'.':
        case u'#':
        case u' ':
            out.push_back(u'\\');
            out.push_back(c);
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

bool Regex::IsMatch(std::u16string_view input, std::u16string_view pattern, RegexOptions options) {
    return Regex(pattern, options).IsMatch(input);
}

Match Regex::Match(std::u16string_view input, std::u16string_view pattern, RegexOptions options) {
    return Regex(pattern, options).Match(input);
}

std::vector<Match> Regex::Matches(std::u16string_view input, std::u16string_view pattern,
                                  RegexOptions options) {
    return Regex(pattern, options).Matches(input);
}

std::u16string Regex::Replace(std::u16string_view input, std::u16string_view pattern,
                              std::u16string_view replacement, RegexOptions options) {
    return Regex(pattern, options).Replace(input, replacement);
}

std::vector<std::u16string> Regex::Split(std::u16string_view input, std::u16string_view pattern,
                                         RegexOptions options) {
    return Regex(pattern, options).Split(input);
}

} // namespace System::Text::RegularExpressions
