#include "PolygonInput.h"

#include "NumberText.h"

#include <nlohmann/json.hpp>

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

std::string TooMany() {
    return "more than " + std::to_string(PointLimit) + " points";
}

std::string NotAPoint(std::string_view token) {
    return Quoted(token) + " is not a point X,Y within +-1e12";
}

// `x,y x,y …`.
bool ReadPairs(std::string_view text, Point2DArray& points, std::string& error) {
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && IsSpace(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            return true;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end])) {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        const std::optional<Point2D> p = ReadPoint2D(token);
        if (!p) {
            error = NotAPoint(token);
            return false;
        }
        if (points.Count() == PointLimit) {
            error = TooMany();
            return false;
        }
        points.Add(*p);
        at = end;
    }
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

std::optional<Point2DArray> ReadPolygon(std::string_view text, int minimum, std::string& error) {
    std::optional<std::string> source;
    if (text.starts_with('@')) {
        source = ReadSource(text.substr(1), error);
        if (!source) {
            return std::nullopt;
        }
        text = *source;
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const bool json = first != std::string_view::npos && text[first] == '[';
    Point2DArray points;
    if (!(json ? ReadJson(text, points, error) : ReadPairs(text, points, error))) {
        return std::nullopt;
    }
    if (points.Count() < minimum) {
        error = std::to_string(points.Count()) + (points.Count() == 1 ? " point" : " points") +
                ", at least " + std::to_string(minimum) + " needed";
        return std::nullopt;
    }
    return points;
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
