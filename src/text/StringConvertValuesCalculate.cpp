#include "ostrel/text/StringConvertValues.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Ostrel::Math::StringConvert {

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

bool IsNumberChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

bool IsOperator(char16_t c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// One entry of a level's token list: an operand (kind ' ') with its value, or
// an operator ('+', '-', '*', '/').
struct Token {
    char16_t kind;
    double value;
};

// Evaluates one expression. Each level of parentheses is scanned by its own
// call, which skips the groups nested in it through the table of matching
// parentheses: every character is looked at a bounded number of times, so the
// work is linear in the text, and the nesting (the recursion) is bounded.
class Calculator {
public:
    explicit Calculator(std::u16string_view text) : text_(text) { MatchParentheses(); }

    [[nodiscard]] double Evaluate() { return CalculateProcDiv(0, text_.size(), 0); }
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    // For each '(' the position of the ')' that closes it, None when none does.
    void MatchParentheses() {
        if (text_.find(u'(') == std::u16string_view::npos) {
            return;
        }
        close_.assign(text_.size(), None);
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == u'(') {
                open.push_back(i);
            } else if (text_[i] == u')' && !open.empty()) {
                close_[open.back()] = i;
                open.pop_back();
            }
        }
    }

    [[nodiscard]] std::size_t CloseOf(std::size_t open) const { return close_.empty() ? None : close_[open]; }

    // The value of text_[start, end) at nesting `level`.
    double CalculateProcDiv(std::size_t start, std::size_t end, int level) {
        if (failed_ || start >= end) {
            return 0.0;
        }
        if (level > CalculateMaximumNesting) {
            failed_ = true;
            return 0.0;
        }
        const std::size_t base = tokens_.size();
        std::ptrdiff_t depth = 0; // below 0 only after unmatched ')' of the outermost text
        std::size_t pending = start;
        bool pendingHasNumber = false;
        std::size_t i = start;
        while (i < end && !failed_) {
            const char16_t c = text_[i];
            if (c == u'(' && depth == 0) {
                if (pendingHasNumber) {
                    PushOperand(CalculateProcNum(pending, i));
                }
                pending = i + 1;
                pendingHasNumber = false;
                const std::size_t close = CloseOf(i);
                if (close == None || close >= end) {
                    // Never closed: the rest of the range stays inside it.
                    break;
                }
                PushOperand(CalculateFunction(i + 1, close, level));
                pending = close + 1;
                i = close + 1;
                continue;
            }
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                --depth;
            } else if (IsOperator(c) && depth == 0) {
                if (pendingHasNumber) {
                    PushOperand(CalculateProcNum(pending, i));
                }
                tokens_.push_back({c, 0.0});
                pending = i + 1;
                pendingHasNumber = false;
            } else if (IsNumberChar(c)) {
                pendingHasNumber = true;
            }
            ++i;
        }
        double result = 0.0;
        if (failed_) {
            result = 0.0;
        } else if (tokens_.size() == base) {
            result = CalculateProcNum(start, end);
        } else {
            if (pending < end) {
                PushOperand(CalculateProcNum(pending, end));
            }
            result = CalculateProcParen(base);
        }
        tokens_.resize(base);
        return result;
    }

    // The value of the parenthesised text_[start, end): a MAX, MIN or SQR
    // function when its name precedes the '(', else the content itself.
    double CalculateFunction(std::size_t start, std::size_t end, int level) {
        const std::u16string_view name = start >= 4 ? text_.substr(start - 4, 3) : std::u16string_view();
        const bool isMax = name == u"MAX";
        if (isMax || name == u"MIN") {
            return Extreme(start, end, level, isMax);
        }
        if (name == u"SQR") {
            return std::sqrt(CalculateProcDiv(start, end, level + 1));
        }
        return CalculateProcDiv(start, end, level + 1);
    }

    // Whether the '(' at `open` starts a MAX, MIN or SQR call.
    [[nodiscard]] bool OpensFunction(std::size_t open) const {
        if (open < 3) {
            return false;
        }
        const std::u16string_view name = text_.substr(open - 3, 3);
        return name == u"MAX" || name == u"MIN" || name == u"SQR";
    }

    // The largest (or smallest) of the arguments separated by '|'; the first
    // wins ties. A '|' inside a nested function call belongs to that call, so
    // «MAX(1|MIN(2|3))» is 2; a '|' inside a plain group still separates, as it
    // always has («MAX((1|2)|3)» is 3).
    double Extreme(std::size_t start, std::size_t end, int level, bool isMax) {
        bool first = true;
        double best = 0.0;
        std::size_t argument = start;
        std::size_t i = start;
        while (!failed_) {
            if (i < end && text_[i] == u'(' && OpensFunction(i)) {
                const std::size_t close = CloseOf(i);
                i = (close == None || close >= end) ? end : close + 1;
                continue;
            }
            if (i < end && text_[i] != u'|') {
                ++i;
                continue;
            }
            const double value = CalculateProcDiv(argument, i, level + 1);
            if (first || (isMax ? value > best : value < best)) {
                best = value;
                first = false;
            }
            if (i >= end) {
                break;
            }
            argument = ++i;
        }
        return best;
    }

    // The digits and '.' of text_[start, end) read as a number; 0.0 without
    // digits. A malformed number («1.2.3») or one beyond the double range fails.
    double CalculateProcNum(std::size_t start, std::size_t end) {
        number_.clear();
        bool hasDigit = false;
        bool overflowPossible = false; // a non-zero digit before any '.'
        bool seenPoint = false;
        for (std::size_t i = start; i < end; ++i) {
            const char16_t c = text_[i];
            if (!IsNumberChar(c)) {
                continue;
            }
            number_.push_back(static_cast<char>(c));
            if (c == u'.') {
                seenPoint = true;
            } else {
                hasDigit = true;
                overflowPossible = overflowPossible || (!seenPoint && c != u'0');
            }
        }
        if (!hasDigit) {
            return 0.0;
        }
        double value = 0.0;
        const char* const first = number_.data();
        const char* const last = first + number_.size();
        const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range && !overflowPossible && ptr == last) {
            return 0.0; // too small for a double: zero, as the number parsers read it
        }
        if (ec != std::errc() || ptr != last) {
            failed_ = true;
            return 0.0;
        }
        return value;
    }

    // Reduces the tokens from `base` on: signs, then products and quotients
    // left to right, then the sum of the operands.
    double CalculateProcParen(std::size_t base) {
        const std::size_t end = tokens_.size();
        bool negate = false;
        for (std::size_t i = base; i < end; ++i) {
            Token& token = tokens_[i];
            if (token.kind == u'-') {
                negate = !negate;
                token.kind = u'+';
            } else if (token.kind == u' ') {
                if (negate) {
                    token.value = -token.value;
                }
                negate = false;
            }
        }
        // In place: tokens_[base, write) is the reduced list so far.
        std::size_t write = base;
        std::size_t read = base;
        while (read < end) {
            const Token token = tokens_[read];
            if (token.kind != u'*' && token.kind != u'/') {
                tokens_[write++] = token;
                ++read;
                continue;
            }
            std::size_t left = write;
            while (left > base && tokens_[left - 1].kind != u' ') {
                --left;
            }
            std::size_t right = read + 1;
            while (right < end && tokens_[right].kind != u' ') {
                ++right;
            }
            if (left == base || right == end) {
                failed_ = true;
                return 0.0;
            }
            Token& operand = tokens_[left - 1];
            operand.value = token.kind == u'*' ? operand.value * tokens_[right].value
                                               : operand.value / tokens_[right].value;
            write = left;
            read = right + 1;
        }
        double sum = 0.0;
        for (std::size_t i = base; i < write; ++i) {
            if (tokens_[i].kind == u' ') {
                sum += tokens_[i].value;
            }
        }
        return sum;
    }

    void PushOperand(double value) { tokens_.push_back({u' ', value}); }

    std::u16string_view text_;
    std::vector<std::size_t> close_;
    std::vector<Token> tokens_;
    std::string number_;
    bool failed_ = false;
};

} // namespace

double Calculate(std::u16string_view str, bool& err) {
    if (str.empty()) {
        err = true;
        return 0.0;
    }
    Calculator calculator(str);
    const double value = calculator.Evaluate();
    if (calculator.Failed()) {
        err = true;
        return 0.0;
    }
    return std::isfinite(value) ? value : 0.0;
}

double Calculate(std::u16string_view str) {
    bool err = false;
    return Calculate(str, err);
}

} // namespace Ostrel::Math::StringConvert
