#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// `ostrel calc EXPR`: prints the value of the expression; 2 on a malformed one.
int RunCalc(const std::string& expression, std::ostream& out, std::ostream& err);

/// `ostrel label next|prev|odometer TEXT`: prints `count` labels after (or before) TEXT.
int RunLabel(const std::string& direction, const std::string& text, int count, std::ostream& out,
             std::ostream& err);

/// `ostrel sort --natural`: sorts the lines of `in` in natural, number-aware order.
int RunSort(std::istream& in, std::ostream& out);

/// `ostrel date TEXT`: prints the date read from TEXT (Japanese era years allowed); 2 when unreadable.
int RunDate(const std::string& text, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
