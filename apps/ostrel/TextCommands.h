#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// The most labels `ostrel label` prints, and the longest label it reads (bytes).
inline constexpr int LabelCountLimit = 100000;
inline constexpr std::size_t LabelLengthLimit = 256;

/// The most input `ostrel sort` reads: bytes in all, bytes in one line, and lines.
inline constexpr std::size_t SortTextLimit = std::size_t{64} << 20;
inline constexpr std::size_t SortLineLimit = std::size_t{1} << 20;
inline constexpr std::size_t SortLinesLimit = 1000000;

/// `ostrel calc EXPR`: prints the value of the expression; 2 when it is outside the strict
/// grammar, divides by zero or overflows, with the column of the fault.
int RunCalc(const std::string& expression, bool json, std::ostream& out, std::ostream& err);

/// `ostrel label next|prev|odometer TEXT`: prints `count` labels after (or before) TEXT, each
/// step taken from the previous result; 2 when the numbering rules cannot continue the label.
int RunLabel(const std::string& direction, const std::string& text, int count, bool json, std::ostream& out,
             std::ostream& err);

/// `ostrel sort`: sorts the lines of `in` in natural, number-aware order; 2 when the input is
/// larger than the caps.
int RunSort(std::istream& in, bool json, std::ostream& out, std::ostream& err);

/// `ostrel date TEXT`: prints the date read from TEXT (Japanese era years allowed); 2 when
/// unreadable or when an era year is below 1. A date outside the era it is written in is
/// printed with a warning on `err`, unless `quiet`.
int RunDate(const std::string& text, bool json, bool quiet, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
