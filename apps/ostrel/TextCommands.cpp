#include "TextCommands.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvert.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

namespace StringConvert = Math::StringConvert;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

} // namespace

int RunCalc(const std::string& expression, std::ostream& out, std::ostream& err) {
    bool failed = false;
    const double value = StringConvert::Calculate(Utf8ToUtf16(expression), failed);
    if (failed) {
        err << "ostrel calc: cannot evaluate \"" << expression << "\"\n";
        return 2;
    }
    out << Utf16ToUtf8(System::ToString(value)) << '\n';
    return 0;
}

int RunLabel(const std::string& direction, const std::string& text, int count, std::ostream& out,
             std::ostream& err) {
    if (text.empty()) {
        err << "ostrel label: the label must not be empty\n";
        return 2;
    }
    std::u16string label = Utf8ToUtf16(text);
    for (int i = 0; i < count; ++i) {
        if (direction == "next") {
            label = StringConvert::GetCountupText(label);
        } else if (direction == "prev") {
            label = StringConvert::GetCountDownText(label);
        } else {
            label = StringConvert::GetNextText(std::u16string_view(label)).value_or(std::u16string());
        }
        out << Utf16ToUtf8(label) << '\n';
    }
    return 0;
}

int RunSort(std::istream& in, std::ostream& out) {
    std::vector<std::u16string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(Utf8ToUtf16(line));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::u16string& a, const std::u16string& b) {
        return StringConvert::CompareIndexString(a, b) < 0;
    });
    for (const std::u16string& sorted : lines) {
        out << Utf16ToUtf8(sorted) << '\n';
    }
    return 0;
}

int RunDate(const std::string& text, std::ostream& out, std::ostream& err) {
    System::DateTime value;
    if (!StringConvert::TryToDateTime(Utf8ToUtf16(text), value, true)) {
        err << "ostrel date: cannot read a date from \"" << text << "\"\n";
        return 2;
    }
    out << Utf16ToUtf8(value.ToString(u"yyyy-MM-dd HH:mm:ss")) << '\n';
    return 0;
}

} // namespace Ostrel::App
