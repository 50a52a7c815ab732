/*
 * Evaluates an arithmetic expression while checking it, in one pass and without building a tree.
 * `CheckExpression` bounds the length and hands the text to a `Parser`, whose methods call each
 * other from loosest to tightest binding: `Expression`, `Term`, `Unary`, `Primary`. They share the
 * cursor `at_`, which each leaves just behind what it has read. The first fault throws a `Refusal`
 * with its byte offset, and `CheckExpression` turns that into a `CalcProblem`, so no partial value
 * gets out.
 */
#include "CalcGrammar.h"

#include "ostrel/text/StringConvertValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace Ostrel::App {
namespace {

/// How deep the strict reader, which recurses, lets groups nest: far beyond any typed expression,
/// and far within the stack. (The library's calculator itself has no such bound.)
constexpr int MaximumNesting = 1000;

// A plain range test does not depend on the locale and accepts negative `char` values, for which
// `std::isdigit` is undefined.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `text` in double quotes.
std::string Quote(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// Thrown inside the parser only, caught by `CheckExpression`.
struct Refusal {
    std::size_t at;
    std::string message;
};

// A recursive-descent reader of the strict grammar that evaluates as it reads.
class Parser {
public:
    // The parser keeps a view, so the text must outlive it.
    explicit Parser(std::string_view text) : text_(text) {}

    double Whole() {
        const double value = Expression();
        SkipSpaces();
        // `Expression` stops at the first character it cannot use. No group is open at this level,
        // so a ")" found here has no partner: "1+2)" is refused at column 4.
        if (at_ < text_.size()) {
            Refuse(text_[at_] == ')' ? "\")\" without a matching \"(\"" : Unexpected());
        }
        return value;
    }

private:
    double Expression() {
        double value = Term();
        // `Peek` moves `at_` over spaces, so `text_[at_++]` below takes the operator itself.
        // Looping instead of recursing groups from the left: 8-3-2 is (8-3)-2 = 3.
        while (Peek() == '+' || Peek() == '-') {
            const char op = text_[at_++];
            const double right = Term();
            value = Checked(op == '+' ? value + right : value - right);
        }
        return value;
    }

    double Term() {
        double value = Unary();
        while (Peek() == '*' || Peek() == '/') {
            const char op = text_[at_++];
            // Remembered before the divisor is read, so that the refusal points behind the slash
            // and not behind the operand: "4/0" gives column 3. The comparison with 0.0 holds for
            // negative zero as well, so "4/-0" is refused too.
            const std::size_t divisor = at_;
            const double right = Unary();
            if (op == '/' && right == 0.0) {
                Refuse("division by zero", divisor);
            }
            value = Checked(op == '*' ? value * right : value / right);
        }
        return value;
    }

    double Unary() {
        bool negative = false;
        while (Peek() == '+' || Peek() == '-') {
            // Each minus flips the sign and a plus leaves it: "--3" is 3 and "-+3" is -3. Since
            // `Term` reads both its operands through here, "2*-3" is accepted.
            negative = negative != (text_[at_++] == '-');
        }
        const double value = Primary();
        return negative ? -value : value;
    }

    double Primary() {
        const char c = Peek();
        if (IsDigit(c) || c == '.') {
            return Number();
        }
        if (c == '(') {
            ++at_;
            const double value = Nested([this] { return Expression(); });
            Close();
            return value;
        }
        if (IsLetter(c)) {
            return Function();
        }
        // The end is recognised by position, because a NUL character in the text makes `Peek`
        // return the same '\0'.
        Refuse(at_ == text_.size() ? "an operand is missing at the end" : Unexpected());
    }

    double Function() {
        const std::size_t start = at_;
        // Lower-case letters are collected as well, so "max" is refused as a whole name at its
        // first letter.
        while (at_ < text_.size() && IsLetter(text_[at_])) {
            ++at_;
        }
        const std::string_view name = text_.substr(start, at_ - start);
        if (name != "MAX" && name != "MIN" && name != "SQR") {
            Refuse(Quote(name).append(" is not a function (MAX, MIN and SQR, upper case)"), start);
        }
        // Spaces are not skipped here, so "MAX (1|2)" is refused.
        if (at_ == text_.size() || text_[at_] != '(') {
            Refuse(std::string("\"(\" must follow ").append(name).append(" directly"));
        }
        ++at_;
        double value = 0.0;
        if (name == "SQR") {
            const std::size_t argument = at_;
            value = Nested([this] { return Expression(); });
            if (value < 0.0) {
                Refuse("square root of a negative number", argument);
            }
            value = std::sqrt(value);
        } else {
            // The whole argument list counts as one nesting level. MAX(1|5|3) carries 1, then 5,
            // then 5, and a single argument is returned as it is. No other place consumes "|", so
            // "(1|2)" fails in `Close`.
            value = Nested([this, name] {
                double best = Expression();
                while (Peek() == '|') {
                    ++at_;
                    const double next = Expression();
                    best = name == "MAX" ? std::max(best, next) : std::min(best, next);
                }
                return best;
            });
        }
        Close();
        return value;
    }

    // Digits with optional thousands groups, then an optional fraction.
    double Number() {
        const std::size_t start = at_;
        // The digits without their commas, as `std::from_chars` needs them: "1,234.5" is collected
        // as 1234.5.
        std::string plain;
        std::size_t group = 0;
        bool grouped = false;
        while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == ',')) {
            if (text_[at_] == ',') {
                // The first comma may follow one to three digits, later ones exactly three:
                // "12,345,678" passes, "1234,567" is refused at its comma.
                if ((grouped ? group != 3 : group == 0 || group > 3)) {
                    Refuse("\",\" may only separate groups of three digits", at_);
                }
                grouped = true;
                group = 0;
            } else {
                plain.push_back(text_[at_]);
                ++group;
            }
            ++at_;
        }
        // No comma follows the last group, so it is checked after the loop; this refuses "1,23".
        if (grouped && group != 3) {
            Refuse("\",\" may only separate groups of three digits", at_);
        }
        if (Peek(false) == '.') {
            plain.push_back(text_[at_++]);
            while (at_ < text_.size() && IsDigit(text_[at_])) {
                plain.push_back(text_[at_++]);
            }
        }
        if (plain == ".") {
            Refuse("\".\" is not a number", start);
        }
        // Looks without skipping spaces for something glued to the number, as in "1.2.3", "1e5" or
        // "2MAX(1|2)".
        const char next = Peek(false);
        if (next == '.' || next == ',' || IsLetter(next) || IsDigit(next)) {
            Refuse(next == 'e' || next == 'E' ? "exponents are not part of the grammar" : Unexpected());
        }
        double value = 0.0;
        std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (!std::isfinite(value)) {
            Refuse("the number is too large", start);
        }
        return value;
    }

    template <typename Read>
    double Nested(Read read) {
        // `depth_` counts the groups open at this point, those of functions included: 1000 are
        // accepted, one more is refused. A `Refusal` skips the decrement, which does no harm
        // because it ends the parse.
        if (++depth_ > MaximumNesting) {
            Refuse("parentheses nested deeper than " + std::to_string(MaximumNesting));
        }
        const double value = read();
        --depth_;
        return value;
    }

    void Close() {
        if (Peek() != ')') {
            Refuse(at_ == text_.size() ? "\"(\" is never closed" : Unexpected());
        }
        ++at_;
        // Catches "(1)(2)" and "(1) 2" here; `Peek` has already moved to the second operand, so
        // the column is that operand's.
        if (const char next = Peek(); IsDigit(next) || next == '.' || next == '(' || IsLetter(next)) {
            Refuse("operands side by side need an operator between them");
        }
    }

    double Checked(double value) const {
        // Tested after every operation, so an infinity is refused where it arises and cannot turn
        // into a NaN further on.
        if (!std::isfinite(value)) {
            Refuse("the result overflows");
        }
        return value;
    }

    // The next character, spaces skipped unless `skip` is false; '\0' at the end.
    char Peek(bool skip = true) {
        if (skip) {
            SkipSpaces();
        }
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    void SkipSpaces() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // Needs `at_` to be inside the text; callers test for the end first.
    std::string Unexpected() const {
        const char c = text_[at_];
        if (IsDigit(c) || c == '.' || c == '(') {
            return "operands side by side need an operator between them";
        }
        // `char` may be signed, hence the cast. Such a byte is not quoted, since it may be part of
        // a longer UTF-8 sequence or an unprintable control character.
        if (static_cast<unsigned char>(c) >= 0x80 || c < ' ') {
            return "only ASCII digits, operators, parentheses, \"|\" and MAX, MIN, SQR are allowed";
        }
        return "unexpected " + Quote(std::string_view(&c, 1));
    }

    [[noreturn]] void Refuse(std::string message) const { Refuse(std::move(message), at_); }
    [[noreturn]] static void Refuse(std::string message, std::size_t at) {
        throw Refusal{at, std::move(message)};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

CalcCheck CheckExpression(std::string_view text) {
    // Exactly 4096 bytes are still read; beyond that the column reported is 4097, the first one
    // past the limit.
    if (text.size() > ExpressionLimit) {
        return {
            CalcProblem{ExpressionLimit + 1, "longer than " + std::to_string(ExpressionLimit) + " bytes"}};
    }
    try {
        return {std::nullopt, Parser(text).Whole()};
    } catch (const Refusal& refusal) {
        // Everything before a refusal is ASCII, so the byte offset is the character's.
        return {CalcProblem{refusal.at + 1, refusal.message}};
    }
}

} // namespace Ostrel::App
