#include "TextCommands.h"

#include "CalcGrammar.h"

#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

namespace StringConvert = Math::StringConvert;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

// Appends `line` without its \r, under the line cap; false with `error` set past it.
bool Push(std::string& line, std::vector<std::u16string>& lines, std::string& error) {
    if (lines.size() == SortLinesLimit) {
        error = "more than " + std::to_string(SortLinesLimit) + " lines";
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    lines.push_back(Utf8ToUtf16(line));
    line.clear();
    return true;
}

// Reads the lines of `in` under the caps; false with `error` set when a cap is passed.
// Line ends (\n, \r\n) are dropped; a last line without one is kept.
bool ReadLines(std::istream& in, std::vector<std::u16string>& lines, std::string& error) {
    std::streambuf* const buffer = in.rdbuf();
    std::size_t total = 0;
    std::string line;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (++total > SortTextLimit) {
            error = "more than " + std::to_string(SortTextLimit >> 20) + " MiB of input";
            return false;
        }
        if (c == '\n') {
            if (!Push(line, lines, error)) {
                return false;
            }
        } else if (line.size() == SortLineLimit) {
            error = "line " + std::to_string(lines.size() + 1) + " is longer than " +
                    std::to_string(SortLineLimit >> 20) + " MiB";
            return false;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    return line.empty() || Push(line, lines, error);
}

} // namespace

int RunCalc(const std::string& expression, bool json, std::ostream& out, std::ostream& err) {
    const CalcCheck check = CheckExpression(expression);
    if (check.Problem) {
        err << "ostrel calc: column " << check.Problem->Column << ": " << check.Problem->Message << '\n';
        return 2;
    }
    bool failed = false;
    const double value = StringConvert::Calculate(Utf8ToUtf16(expression), failed);
    // The strict reading and the calculator must agree on every expression the grammar admits.
    if (failed || std::abs(value - check.Value) > 1e-9 * std::max(1.0, std::abs(check.Value))) {
        err << "ostrel calc: the calculator's value " << value << " differs from the expression's "
            << check.Value << '\n';
        return 1;
    }
    const std::string text = Utf16ToUtf8(System::ToString(value));
    if (json) {
        out << nlohmann::ordered_json{{"expression", expression}, {"value", value}, {"text", text}}.dump()
            << '\n';
    } else {
        out << text << '\n';
    }
    return 0;
}

int RunSort(std::istream& in, bool json, std::ostream& out, std::ostream& err) {
    std::vector<std::u16string> lines;
    std::string error;
    if (!ReadLines(in, lines, error)) {
        err << "ostrel sort: " << error << '\n';
        return 2;
    }
    if (in.bad()) {
        err << "ostrel sort: cannot read standard input\n";
        return 1;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::u16string& a, const std::u16string& b) {
        return StringConvert::CompareIndexString(a, b) < 0;
    });
    if (json) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const std::u16string& sorted : lines) {
            array.push_back(Utf16ToUtf8(sorted));
        }
        out << nlohmann::ordered_json{{"lines", array}}.dump() << '\n';
        return 0;
    }
    for (const std::u16string& sorted : lines) {
        out << Utf16ToUtf8(sorted) << '\n';
    }
    return 0;
}

} // namespace Ostrel::App
