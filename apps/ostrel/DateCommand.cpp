#include "TextCommands.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvert.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

using System::DateTime;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

// The Japanese eras as the date reader knows them, with the Gregorian days each began and
// ended on: the reader maps era years by their first calendar year only, so a date before an
// era's first day or after its last is read without complaint.
struct Era {
    std::string_view Name;
    std::string_view Letter;
    int FirstYear;
    std::array<int, 3> Began;
    std::optional<std::array<int, 3>> Ended;
};

constexpr std::array<Era, 5> Eras{{
    {"令和", "R", 2019, {2019, 5, 1}, std::nullopt},
    {"平成", "H", 1989, {1989, 1, 8}, std::array{2019, 4, 30}},
    {"昭和", "S", 1926, {1926, 12, 25}, std::array{1989, 1, 7}},
    {"大正", "T", 1912, {1912, 7, 30}, std::array{1926, 12, 24}},
    {"明治", "M", 1868, {1868, 10, 23}, std::array{1912, 7, 29}},
}};

// An era year as the reader takes it: the era and the year number.
struct EraYear {
    const Era* era = nullptr;
    long long year = 0;
};

// The era and year the reader's era conversion would find in `text`, if any: the era name or
// letter, then the year up to the first of 年 / . - (in that priority).
std::optional<EraYear> FindEraYear(std::string_view text) {
    for (const Era& era : Eras) {
        const std::string_view prefix = text.starts_with(era.Name) ? era.Name : era.Letter;
        if (!text.starts_with(prefix)) {
            continue;
        }
        const std::string_view rest = text.substr(prefix.size());
        std::size_t at = std::string_view::npos;
        for (const std::string_view delimiter : {"年", "/", ".", "-"}) {
            at = rest.find(delimiter);
            if (at != std::string_view::npos) {
                break;
            }
        }
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view year = rest.substr(0, at);
        if (year == "元" && rest.substr(at).starts_with("年")) {
            return EraYear{&era, 1};
        }
        const std::size_t first = year.find_first_not_of(' ');
        const std::size_t last = year.find_last_not_of(' ');
        year = first == std::string_view::npos ? std::string_view() : year.substr(first, last - first + 1);
        long long value = 0;
        const auto [end, ec] = std::from_chars(year.data(), year.data() + year.size(), value);
        if (!year.empty() && ec == std::errc() && end == year.data() + year.size()) {
            return EraYear{&era, value};
        }
    }
    return std::nullopt;
}

std::string DayText(const std::array<int, 3>& day) {
    return Utf16ToUtf8(DateTime(day[0], day[1], day[2]).ToString(u"yyyy-MM-dd"));
}

// A warning when `value` lies outside the era it was written in.
std::optional<std::string> OutsideEra(const Era& era, const DateTime& value) {
    const DateTime day = value.Date();
    if (day < DateTime(era.Began[0], era.Began[1], era.Began[2])) {
        return "lies before " + std::string(era.Name) + " began (" + DayText(era.Began) + ")";
    }
    if (era.Ended && day > DateTime((*era.Ended)[0], (*era.Ended)[1], (*era.Ended)[2])) {
        return "lies after " + std::string(era.Name) + " ended (" + DayText(*era.Ended) + ")";
    }
    return std::nullopt;
}

// The offset written after a time of day ("Z", "+09:00", "-0530"), in ticks.
std::optional<std::int64_t> WrittenOffset(const std::string& text) {
    static const std::regex Pattern(
        R"(\d{1,2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?\s*(Z|([+-])(\d{1,2})(?::?(\d{2}))?)\s*$)");
    std::smatch match;
    if (!std::regex_search(text, match, Pattern)) {
        return std::nullopt;
    }
    if (match[1] == "Z") {
        return 0;
    }
    const std::int64_t minutes =
        std::stoll(match[3].str()) * 60 + (match[4].matched ? std::stoll(match[4].str()) : 0);
    return (match[2] == "-" ? -minutes : minutes) * DateTime::TicksPerMinute;
}

std::string OffsetText(std::int64_t ticks) {
    if (ticks == 0) {
        return "Z";
    }
    const std::int64_t minutes = (ticks < 0 ? -ticks : ticks) / DateTime::TicksPerMinute;
    std::string text = ticks < 0 ? "-" : "+";
    text.append(minutes / 60 < 10 ? "0" : "").append(std::to_string(minutes / 60)).append(":");
    text.append(minutes % 60 < 10 ? "0" : "").append(std::to_string(minutes % 60));
    return text;
}

// yyyy-MM-dd HH:mm:ss, the fraction of a second when there is one, and the offset.
std::string IsoText(const DateTime& value, std::optional<std::int64_t> offset, char separator) {
    std::u16string format = u"yyyy-MM-dd'";
    format.push_back(static_cast<char16_t>(separator));
    format.append(u"'HH:mm:ss");
    if (value.Ticks() % DateTime::TicksPerSecond != 0) {
        format.append(u".FFFFFFF");
    }
    std::string text = Utf16ToUtf8(value.ToString(format));
    return offset ? text + OffsetText(*offset) : text;
}

} // namespace

int RunDate(const std::string& text, bool json, bool quiet, std::ostream& out, std::ostream& err) {
    const std::optional<EraYear> eraYear = FindEraYear(text);
    if (eraYear && eraYear->year < 1) {
        err << "ostrel date: era years start at 1, got " << eraYear->year << " in \"" << text << "\"\n";
        return 2;
    }
    DateTime value;
    if (!Math::StringConvert::TryToDateTime(Utf8ToUtf16(text), value, true)) {
        err << "ostrel date: cannot read a date from \"" << text << "\"\n";
        return 2;
    }
    const std::optional<std::int64_t> offset = WrittenOffset(text);
    if (offset) {
        // The reader gives the machine's local time; show the time as written instead.
        value = value.ToUniversalTime().AddTicks(*offset);
    }
    std::vector<std::string> warnings;
    if (eraYear) {
        if (const std::optional<std::string> outside = OutsideEra(*eraYear->era, value)) {
            warnings.push_back("\"" + text + "\" " + *outside);
        }
    }
    if (json) {
        nlohmann::ordered_json result{{"text", text}, {"date", IsoText(value, offset, 'T')}};
        result["offset"] = offset ? nlohmann::ordered_json(OffsetText(*offset)) : nlohmann::ordered_json();
        result["warnings"] = warnings;
        out << result.dump() << '\n';
    } else {
        out << IsoText(value, offset, ' ') << '\n';
    }
    for (const std::string& warning : quiet ? std::vector<std::string>() : warnings) {
        err << "ostrel date: warning: " << warning << '\n';
    }
    return 0;
}

} // namespace Ostrel::App
