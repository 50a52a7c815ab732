#include "PolygonInput.h"

#include "NumberText.h"
#include "PolygonFormats.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point2D;
using Math::Point2DArray;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Up to `TextLimit` bytes of `in`; false when there are more.
bool ReadAll(std::istream& in, std::string& text) {
    std::array<char, 65536> chunk{};
    while (in.read(chunk.data(), chunk.size()), in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > TextLimit) {
            return false;
        }
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return true;
}

std::string TooMany() {
    return "more than " + std::to_string(PointLimit) + " points";
}

// The text without a UTF-8 byte order mark and with every `#` comment blanked out, so that
// line numbers and offsets stay those of the input.
std::string WithoutComments(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::string clean(text);
    bool comment = false;
    for (char& c : clean) {
        comment = c != '\n' && (comment || c == '#');
        c = comment ? ' ' : c;
    }
    return clean;
}

// Reads the numbers of one line of the point form, in pairs, into `points`. Numbers are
// separated by white space, a comma, or both; a comma must stand between two numbers.
bool ReadPairs(std::string_view text, std::size_t line, Point2DArray& points, int& total,
               std::string& error) {
    const auto where = [&] {
        return "line " + std::to_string(line) + ", point " + std::to_string(points.Count()) + ": ";
    };
    std::size_t at = 0;
    std::array<double, 2> xy{};
    std::size_t half = 0;
    bool afterNumber = false; // a comma may only follow a number
    bool afterComma = false;  // and must be followed by one
    while (true) {
        while (at < text.size() && IsSpace(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        if (text[at] == ',') {
            if (!afterNumber) {
                error = where() + "a comma without a number before it";
                return false;
            }
            afterNumber = false;
            afterComma = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end]) && text[end] != ',') {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        const std::optional<double> value = Read<double>(token);
        if (!value || std::abs(*value) > Huge) {
            error = where() + Quoted(token) + " is not a number within +-1e12";
            return false;
        }
        xy[half] = *value;
        half = 1 - half;
        afterNumber = true;
        afterComma = false;
        at = end;
        if (half == 0) {
            if (++total > PointLimit) {
                error = TooMany();
                return false;
            }
            points.Add(Point2D(xy[0], xy[1]));
        }
    }
    if (half != 0 || afterComma) {
        error = where() + (afterComma ? "a comma without a number after it" : "an x without its y");
        return false;
    }
    return true;
}

// The point form: all lines one polygon, or with `eachLine` one polygon a line.
bool ReadPointLines(std::string_view text, bool eachLine, std::vector<PolygonShape>& shapes,
                    std::string& error) {
    int total = 0;
    std::size_t line = 1;
    PolygonShape shape;
    shape.Where = "line 1";
    while (true) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view content = text.substr(0, end);
        const bool blank = content.find_first_not_of(" \t\r") == std::string_view::npos;
        if (eachLine && !blank) {
            shape.Where = "line " + std::to_string(line);
        }
        if (!ReadPairs(content, line, shape.Outline, total, error)) {
            return false;
        }
        if (eachLine && !blank) {
            shapes.push_back(std::move(shape));
            shape = PolygonShape();
        }
        if (end == text.size()) {
            break;
        }
        text.remove_prefix(end + 1);
        ++line;
    }
    if (!eachLine) {
        shapes.push_back(std::move(shape));
    }
    return true;
}

const char* const NotPairs = "JSON must be an array of [x, y] pairs";

// The JSON form holds numbers and brackets only, nested two deep; anything else is refused
// before the parser sees it, so that no deep or large structure is ever built.
bool PlainJson(std::string_view text, std::string& error) {
    int depth = 0;
    int pairs = 0;
    for (const char c : text) {
        if (c == '[') {
            ++depth;
            pairs += depth == 2 ? 1 : 0;
        } else if (c == ']') {
            --depth;
        } else if (c != ',' && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E' &&
                   (c < '0' || c > '9') && !IsSpace(c)) {
            depth = -1;
        }
        if (depth < 0 || depth > 2 || pairs > PointLimit) {
            error = pairs > PointLimit ? TooMany() : NotPairs;
            return false;
        }
    }
    return true;
}

// One `[x, y]` of the JSON form.
bool AddPair(const nlohmann::json& pair, Point2DArray& points, std::string& error) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
        error = NotPairs;
        return false;
    }
    const double x = pair[0].get<double>();
    const double y = pair[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > Huge || std::abs(y) > Huge) {
        error = Quoted(pair.dump()) + " is not a point within +-1e12";
        return false;
    }
    points.Add(Point2D(x, y));
    return true;
}

// `[[x,y],…]`. Each pair is taken as soon as it is parsed and then dropped, so the parsed
// document never grows beyond one pair.
bool ReadJson(std::string_view text, Point2DArray& points, std::string& error) {
    if (!PlainJson(text, error)) {
        return false;
    }
    bool ok = true;
    const auto take = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::array_end && depth == 1) {
            ok = ok && AddPair(parsed, points, error);
            return false;
        }
        return true;
    };
    const nlohmann::json rest = nlohmann::json::parse(text, take, false);
    if (ok && (rest.is_discarded() || !rest.is_array() || !rest.empty())) {
        error = NotPairs;
        ok = false;
    }
    return ok;
}

} // namespace

std::optional<std::string> ReadSource(std::string_view name, std::string& error) {
    std::string text;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (name != "-") {
        file.open(std::string(name), std::ios::binary);
        if (!file) {
            error = "cannot read \"" + std::string(name) + "\"";
            return std::nullopt;
        }
        in = &file;
    }
    if (!ReadAll(*in, text)) {
        error = "more than " + std::to_string(TextLimit >> 20) + " MiB of text";
        return std::nullopt;
    }
    if (in->bad()) {
        error = "cannot read \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    return text;
}


std::optional<std::vector<PolygonShape>> ReadShapes(std::string_view text, int minimum, bool eachLine,
                                                    std::string& error) {
    std::optional<std::string> source;
    if (text.starts_with('@')) {
        source = ReadSource(text.substr(1), error);
        if (!source) {
            return std::nullopt;
        }
        text = *source;
    }
    const std::string clean = WithoutComments(text);
    const std::size_t first = clean.find_first_not_of(" \t\r\n");
    const char lead = first == std::string::npos ? '\0' : clean[first];
    std::vector<PolygonShape> shapes;
    bool ok = true;
    if (lead == '[') {
        shapes.emplace_back();
        shapes.back().Where = "polygon 0";
        ok = ReadJson(clean, shapes.back().Outline, error);
    } else if (lead == '{') {
        ok = ReadGeoJson(clean, shapes, PointLimit, error);
    } else if (LooksLikeWkt(clean)) {
        ok = ReadWkt(clean, shapes, PointLimit, error);
    } else {
        ok = ReadPointLines(clean, eachLine, shapes, error);
    }
    if (!ok) {
        return std::nullopt;
    }
    if (shapes.empty()) {
        error = "no polygon given";
        return std::nullopt;
    }
    for (const PolygonShape& shape : shapes) {
        for (int ring = 0; ring <= shape.Holes.Count(); ++ring) {
            const int count = ring == 0 ? shape.Outline.Count() : shape.Holes[ring - 1].Count();
            if (count < minimum) {
                error = (shapes.size() > 1 ? shape.Where + ": " : std::string()) +
                        (ring == 0 ? std::string() : "hole " + std::to_string(ring - 1) + ": ") +
                        std::to_string(count) + (count == 1 ? " point" : " points") + ", at least " +
                        std::to_string(minimum) + " needed";
                return std::nullopt;
            }
        }
    }
    return shapes;
}

std::optional<Point2DArray> ReadPolygon(std::string_view text, int minimum, std::string& error) {
    std::optional<std::vector<PolygonShape>> shapes = ReadShapes(text, minimum, false, error);
    if (!shapes) {
        return std::nullopt;
    }
    if (shapes->size() != 1 || (*shapes)[0].Holes.Count() != 0) {
        error = shapes->size() != 1 ? std::to_string(shapes->size()) + " polygons given, one taken here"
                                    : "a polygon with holes is not taken here";
        return std::nullopt;
    }
    return std::move((*shapes)[0].Outline);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t Shown = 40;
    std::string quoted = "\"";
    quoted.append(text.substr(0, Shown)).append(text.size() > Shown ? "...\"" : "\"");
    return quoted;
}

std::optional<Point2D> ReadPoint2D(std::string_view text) {
    std::array<double, 2> xy{};
    if (!ReadCoordinates(text, xy)) {
        return std::nullopt;
    }
    return Point2D(xy[0], xy[1]);
}

} // namespace Ostrel::App
