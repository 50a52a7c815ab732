#include "TextCommands.h"

#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvert.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

namespace StringConvert = Math::StringConvert;
using StringConvert::NumberType;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

// The most bytes of labels one run prints.
constexpr std::size_t OutputLimit = std::size_t{16} << 20;

// One step from `label`, or nothing when the numbering rules cannot take it: the label must
// end in a character of a numbering set (a digit, a letter, a circled number), the odometer
// wants the whole label in one set, and a step that leaves the label as it was (Z counted
// up, 0 or A counted down) is no step.
std::optional<std::u16string> Step(const std::string& direction, const std::u16string& label) {
    if (StringConvert::GetStringNumberType(std::u16string_view(label).substr(label.size() - 1)) ==
        NumberType::None) {
        return std::nullopt;
    }
    std::u16string next;
    if (direction == "next") {
        next = StringConvert::GetCountupText(label);
    } else if (direction == "prev") {
        next = StringConvert::GetCountDownText(label);
    } else if (StringConvert::GetStringNumberType(label) != NumberType::None) {
        next = StringConvert::GetNextText(std::u16string_view(label)).value_or(std::u16string());
    }
    if (next.empty() || next == label) {
        return std::nullopt;
    }
    return next;
}

std::string Refusal(const std::string& direction, const std::u16string& label) {
    std::string text(1, '"');
    text.append(Utf16ToUtf8(label)).push_back('"');
    if (StringConvert::GetStringNumberType(std::u16string_view(label).substr(label.size() - 1)) ==
        NumberType::None) {
        return text + " does not end in a digit, a letter or a circled number";
    }
    if (direction == "odometer") {
        return text + " mixes numbering sets; odometer wants one set (AZ, 99, ③)";
    }
    return direction == "next" ? text + " is the last of its set (odometer wraps: Z -> AA)"
                               : text + " is the first of its set";
}

} // namespace

int RunLabel(const std::string& direction, const std::string& text, int count, bool json, std::ostream& out,
             std::ostream& err) {
    if (text.empty() || text.size() > LabelLengthLimit) {
        err << "ostrel label: the label must have 1 to " << LabelLengthLimit << " bytes\n";
        return 2;
    }
    std::vector<std::u16string> labels;
    std::u16string label = Utf8ToUtf16(text);
    std::size_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<std::u16string> next = Step(direction, label);
        if (!next) {
            err << "ostrel label: " << Refusal(direction, label)
                << (i == 0 ? std::string()
                           : ", reached after " + std::to_string(i) + (i == 1 ? " label" : " labels"))
                << '\n';
            return 2;
        }
        label = *next;
        bytes += label.size() * 3 + 1;
        if (bytes > OutputLimit) {
            err << "ostrel label: more than " << (OutputLimit >> 20) << " MiB of labels\n";
            return 2;
        }
        labels.push_back(label);
    }
    if (json) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const std::u16string& each : labels) {
            array.push_back(Utf16ToUtf8(each));
        }
        out << nlohmann::ordered_json{{"label", text}, {"direction", direction}, {"labels", array}}.dump()
            << '\n';
        return 0;
    }
    for (const std::u16string& each : labels) {
        out << Utf16ToUtf8(each) << '\n';
    }
    return 0;
}

} // namespace Ostrel::App
