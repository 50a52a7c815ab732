#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::App {

/// The longest expression `ostrel calc` reads, bytes.
inline constexpr std::size_t ExpressionLimit = 4096;

/// Why an expression was refused, and where.
struct CalcProblem {
    std::size_t Column = 0; ///< 1-based character position of the fault.
    std::string Message;    ///< What is wrong, in a few words.
};

/// The outcome of checking an expression against the strict grammar.
struct CalcCheck {
    std::optional<CalcProblem> Problem; ///< Set when the expression is refused.
    double Value = 0.0;                 ///< The value when it is accepted.
};

/// Checks `text` against the strict grammar of `ostrel calc` and evaluates it:
///
///     expr    = term { ("+" | "-") term }
///     term    = unary { ("*" | "/") unary }
///     unary   = { "+" | "-" } primary
///     primary = number | "(" expr ")" | ("MAX" | "MIN") "(" expr { "|" expr } ")" | "SQR(" expr ")"
///     number  = digits [ "." digits ] | "." digits, digits grouped by "," in threes allowed
///
/// with spaces between tokens. Everything the lenient calculator would reinterpret is refused:
/// other characters, exponents, lower-case names, operands side by side, unbalanced
/// parentheses; and so are division by zero, the square root of a negative number and results
/// that overflow.
[[nodiscard]] CalcCheck CheckExpression(std::string_view text);

} // namespace Ostrel::App
