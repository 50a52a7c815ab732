#include "ostrel/text/StringConvertValues.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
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
// frame, which skips the groups nested in it through the table of matching
// parentheses: every character is looked at a bounded number of times, so the
// work is linear in the text. The frames live on an explicit stack instead of
// the call stack, so the nesting is bounded only by the length of the text.
class Calculator {
public:
    explicit Calculator(std::u16string_view text) : text_(text) { MatchParentheses(); }

    [[nodiscard]] double Evaluate();
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    // One pending evaluation: a level scan of text_[start, end) (its value
    // square-rooted for SQR), or the arguments of a MAX or MIN call.
    struct Frame {
        enum class Kind { Level, Extreme };
        Kind kind = Kind::Level;
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t i = 0;
        // Level scan.
        std::size_t base = 0; // the first of this level's tokens
        std::size_t pending = 0;
        bool pendingHasNumber = false;
        std::ptrdiff_t depth = 0; // below 0 only after unmatched ')' of the outermost text
        bool squareRoot = false;
        // MAX or MIN.
        bool isMax = false;
        bool first = true;
        bool finished = false;
        double best = 0.0;
        std::size_t argument = 0;
    };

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

    void PushLevel(std::size_t start, std::size_t end, bool squareRoot) {
        Frame frame;
        frame.start = start;
        frame.end = end;
        frame.i = start;
        frame.pending = start;
        frame.base = tokens_.size();
        frame.squareRoot = squareRoot;
        frames_.push_back(frame);
    }

    // Starts the parenthesised text_[start, end): a MAX, MIN or SQR function
    // when its name precedes the '(', else the content itself.
    void PushGroup(std::size_t start, std::size_t end) {
        const std::u16string_view name = start >= 4 ? text_.substr(start - 4, 3) : std::u16string_view();
        const bool isMax = name == u"MAX";
        if (isMax || name == u"MIN") {
            Frame frame;
            frame.kind = Frame::Kind::Extreme;
            frame.start = start;
            frame.end = end;
            frame.i = start;
            frame.argument = start;
            frame.isMax = isMax;
            frames_.push_back(frame);
            return;
        }
        PushLevel(start, end, name == u"SQR");
    }

    // Runs the top frame until it has a value or has started a nested one.
    std::optional<double> Resume() {
        const std::size_t top = frames_.size() - 1;
        return frames_[top].kind == Frame::Kind::Level ? ResumeLevel(top) : ResumeExtreme(top);
    }

    // Hands the value of a finished frame to the frame that started it.
    void Deliver(Frame& frame, double value) {
        if (frame.kind == Frame::Kind::Level) {
            PushOperand(value);
            return;
        }
        if (frame.first || (frame.isMax ? value > frame.best : value < frame.best)) {
            frame.best = value;
            frame.first = false;
        }
        if (frame.i >= frame.end) {
            frame.finished = true;
        } else {
            frame.argument = ++frame.i;
        }
    }

    std::optional<double> ResumeLevel(std::size_t index);
    std::optional<double> FinishLevel(const Frame& frame);

    // The largest (or smallest) of the arguments separated by '|'; the first
    // wins ties. A '|' inside a nested function call belongs to that call, so
    // «MAX(1|MIN(2|3))» is 2; a '|' inside a plain group still separates, as it
    // always has («MAX((1|2)|3)» is 3).
    std::optional<double> ResumeExtreme(std::size_t index) {
        Frame& frame = frames_[index];
        if (frame.finished) {
            return frame.best;
        }
        std::size_t i = frame.i;
        while (true) {
            if (i < frame.end && text_[i] == u'(' && OpensFunction(i)) {
                const std::size_t close = CloseOf(i);
                i = (close == None || close >= frame.end) ? frame.end : close + 1;
                continue;
            }
            if (i < frame.end && text_[i] != u'|') {
                ++i;
                continue;
            }
            frame.i = i;
            const std::size_t argument = frame.argument;
            PushLevel(argument, i, false); // may move `frame`
            return std::nullopt;
        }
    }

    // Whether the '(' at `open` starts a MAX, MIN or SQR call.
    [[nodiscard]] bool OpensFunction(std::size_t open) const {
        if (open < 3) {
            return false;
        }
        const std::u16string_view name = text_.substr(open - 3, 3);
        return name == u"MAX" || name == u"MIN" || name == u"SQR";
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
    std::vector<Frame> frames_;
    std::vector<Token> tokens_;
    std::string number_;
    bool failed_ = false;
};

double Calculator::Evaluate() {
    PushLevel(0, text_.size(), false);
    while (!failed_) {
        const std::optional<double> value = Resume();
        if (!value) {
            continue; // a nested frame was started
        }
        frames_.pop_back();
        if (frames_.empty()) {
            return *value;
        }
        Deliver(frames_.back(), *value);
    }
    return 0.0;
}

// The scan of one level: operands and operators at depth 0 become tokens; a
// group at depth 0 is handed to a nested frame, whose value becomes an operand.
std::optional<double> Calculator::ResumeLevel(std::size_t index) {
    Frame& frame = frames_[index];
    if (frame.start >= frame.end) {
        return 0.0;
    }
    while (frame.i < frame.end && !failed_) {
        const std::size_t i = frame.i;
        const char16_t c = text_[i];
        if (c == u'(' && frame.depth == 0) {
            if (frame.pendingHasNumber) {
                PushOperand(CalculateProcNum(frame.pending, i));
            }
            frame.pending = i + 1;
            frame.pendingHasNumber = false;
            const std::size_t close = CloseOf(i);
            if (close == None || close >= frame.end) {
                break; // never closed: the rest of the range stays inside it
            }
            frame.pending = close + 1;
            frame.i = close + 1;
            PushGroup(i + 1, close); // may move `frame`
            return std::nullopt;
        }
        if (c == u'(') {
            ++frame.depth;
        } else if (c == u')') {
            --frame.depth;
        } else if (IsOperator(c) && frame.depth == 0) {
            if (frame.pendingHasNumber) {
                PushOperand(CalculateProcNum(frame.pending, i));
            }
            tokens_.push_back({c, 0.0});
            frame.pending = i + 1;
            frame.pendingHasNumber = false;
        } else if (IsNumberChar(c)) {
            frame.pendingHasNumber = true;
        }
        ++frame.i;
    }
    return FinishLevel(frame);
}

// The value of a scanned level: the whole range as a number when it holds no
// token, else its tokens reduced; the level's tokens are then dropped.
std::optional<double> Calculator::FinishLevel(const Frame& frame) {
    double result = 0.0;
    if (failed_) {
        result = 0.0;
    } else if (tokens_.size() == frame.base) {
        result = CalculateProcNum(frame.start, frame.end);
    } else {
        if (frame.pending < frame.end) {
            PushOperand(CalculateProcNum(frame.pending, frame.end));
        }
        result = CalculateProcParen(frame.base);
    }
    tokens_.resize(frame.base);
    return frame.squareRoot ? std::sqrt(result) : result;
}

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
