/*
 * Turns GeoJSON and WKT text into PolygonShape lists and writes shapes in both formats. GeoJSON is
 * first parsed into a whole document, which GeoObject descends through collections to GeoPolygon
 * and GeoRing; WKT is read straight from the text by a WktReader that carries one position through
 * its methods. Both readers count points in one Budget per call and report failure as false plus a
 * message, to which outer levels add the place. Shapes are only appended, so after a failure the
 * vector may hold polygons read earlier. The polygon writers orient and close rings before
 * printing them.
 */
#include "PolygonFormats.h"

#include "NumberText.h"
#include "PolygonInput.h"
#include "PolygonReport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace Ostrel::App {
namespace {

using Math::Point2D;
using Math::Point2DArray;
using nlohmann::json;

// Counts the points read against the limit shared by all rings of one input.
class Budget {
public:
    explicit Budget(int limit) : limit_(limit) {}
    // Counts first and compares after: with a limit of 3, three calls return true and the fourth
    // false. The readers ask before storing a point, so nothing past the limit is kept. A repeated
    // closing point is counted too, because it is dropped only at the end of its ring: a closed
    // triangle takes 4.
    bool Take() { return ++count_ <= limit_; }
    [[nodiscard]] int Limit() const { return limit_; }

private:
    int limit_;
    int count_ = 0;
};

// The bounds are inclusive, and NaN and infinity fail, so they never reach a stored point.
bool Within(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) <= Huge && std::abs(y) <= Huge;
}

// A ring without the first point repeated at its end.
void Unclose(Point2DArray& ring) {
    // A ring of one point would match itself, hence the count test. The points 0,0 1,0 1,1 0,0
    // become three; an unclosed ring stays as it is, so both spellings give the same shape.
    if (ring.Count() > 1 && ring[0] == ring[ring.Count() - 1]) {
        ring.RemoveAt(ring.Count() - 1);
    }
}

// GeoJSON.

bool GeoRing(const json& ring, Point2DArray& points, Budget& budget, std::string& error) {
    if (!ring.is_array()) {
        error = "a GeoJSON ring must be an array of positions";
        return false;
    }
    for (const json& position : ring) {
        if (!position.is_array() || position.size() < 2 || position.size() > 3 || !position[0].is_number() ||
            !position[1].is_number()) {
            // The number of points stored so far is also the index, from 0, of the position being
            // read: with two stored, the message says "point 2". GeoPolygon puts the polygon and
            // ring in front.
            error = "point " + std::to_string(points.Count()) +
                    ": a GeoJSON position must be [x, y] or [x, y, z], got " + Quoted(position.dump());
            return false;
        }
        const double x = position[0].get<double>();
        const double y = position[1].get<double>();
        if (!Within(x, y)) {
            error = "point " + std::to_string(points.Count()) + ": " + Quoted(position.dump()) +
                    " is not a point within +-1e12";
            return false;
        }
        if (!budget.Take()) {
            error = "more than " + std::to_string(budget.Limit()) + " points";
            return false;
        }
        points.Add(Point2D(x, y));
    }
    Unclose(points);
    return true;
}

// Builds the shape aside and appends it only after its last ring, so a polygon that fails halfway
// adds nothing to the list.
bool GeoPolygon(const json& rings, std::vector<PolygonShape>& shapes, Budget& budget, std::string& error) {
    if (!rings.is_array() || rings.empty()) {
        error = "GeoJSON Polygon coordinates must be a non-empty array of rings";
        return false;
    }
    PolygonShape shape;
    // The index comes from the shared list, so numbering runs on through the document: after a
    // feature with two polygons, the next feature starts at "polygon 2".
    shape.Where = "polygon " + std::to_string(shapes.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        Point2DArray ring;
        if (!GeoRing(rings[i], ring, budget, error)) {
            // Ring 0 is the outline, so ring i is hole i - 1: a bad third ring of the first
            // polygon is reported as "polygon 0, hole 1: ...".
            error = shape.Where + (i == 0 ? ", outline: " : ", hole " + std::to_string(i - 1) + ": ") + error;
            return false;
        }
        // Both branches of a conditional must have the same type, so the assignment is cast to
        // void to match Add.
        i == 0 ? void(shape.Outline = std::move(ring)) : shape.Holes.Add(std::move(ring));
    }
    shapes.push_back(std::move(shape));
    return true;
}

// Calls itself for the members of collections and for the geometry of a feature, all appending to
// the same list. A case whose expected member is absent or of the wrong kind falls through to the
// message at the end, except Polygon, where GeoPolygon reports it.
bool GeoObject(const json& object, std::vector<PolygonShape>& shapes, Budget& budget, int depth,
               std::string& error) {
    // Anything without a string under "type", even a bare number or array, gets an empty type here
    // instead of an exception from the JSON library.
    const std::string type = object.is_object() && object.contains("type") && object["type"].is_string()
                                 ? object["type"].get<std::string>()
                                 : std::string();
    const auto member = [&](const char* name) -> const json& {
        static const json Missing;
        return object.contains(name) ? object[name] : Missing;
    };
    if (type == "Polygon") {
        return GeoPolygon(member("coordinates"), shapes, budget, error);
    }
    if (type == "MultiPolygon" && member("coordinates").is_array()) {
        for (const json& polygon : member("coordinates")) {
            if (!GeoPolygon(polygon, shapes, budget, error)) {
                return false;
            }
        }
        return true;
    }
    // Collections nest only a little in practice; deeper nesting is refused.
    const char* const list = type == "FeatureCollection"    ? "features"
                             : type == "GeometryCollection" ? "geometries"
                                                            : nullptr;
    // The document is at depth 0, so a call at depth 4 still reads polygons but opens no further
    // level. A FeatureCollection with a Feature with a GeometryCollection with a Polygon reaches
    // depth 3.
    if (depth < 4 && list != nullptr && member(list).is_array()) {
        for (const json& each : member(list)) {
            if (!GeoObject(each, shapes, budget, depth + 1, error)) {
                return false;
            }
        }
        return true;
    }
    if (depth < 4 && type == "Feature" && member("geometry").is_object()) {
        return GeoObject(member("geometry"), shapes, budget, depth + 1, error);
    }
    error = "GeoJSON must hold Polygon or MultiPolygon geometries, got " +
            (type.empty() ? std::string("an object without a type") : Quoted(type));
    return false;
}

// WKT.

class WktReader {
public:
    WktReader(std::string_view text, std::vector<PolygonShape>& shapes, Budget& budget, std::string& error)
        : text_(text), shapes_(shapes), budget_(budget), error_(error) {}

    // The comma operator skips white space before each test, so trailing blanks end the loop
    // instead of starting another statement. The line is added here, once, from the position where
    // reading stopped.
    bool All() {
        while (Skip(), at_ < text_.size()) {
            if (!Statement()) {
                error_ = "line " + std::to_string(Line()) + ": " + error_;
                return false;
            }
        }
        return true;
    }

private:
    bool Statement() {
        const std::string word = Word();
        if (word == "POLYGON") {
            return Empty() || Polygon();
        }
        // Each member of a MULTIPOLYGON has the same bracketed form as the body of a POLYGON, so
        // both use Polygon(). EMPTY succeeds without adding a shape.
        if (word == "MULTIPOLYGON") {
            if (Empty()) {
                return true;
            }
            if (!Expect('(')) {
                return false;
            }
            do {
                if (!Polygon()) {
                    return false;
                }
            } while (Accept(','));
            return Expect(')');
        }
        return Fail("expected POLYGON or MULTIPOLYGON, got " +
                    Quoted(word.empty() ? text_.substr(at_, 20) : word));
    }

    bool Polygon() {
        PolygonShape shape;
        shape.Where = "polygon " + std::to_string(shapes_.size()) + " (line " + std::to_string(Line()) + ")";
        if (!Expect('(')) {
            return false;
        }
        do {
            Point2DArray ring;
            if (!Ring(ring)) {
                return false;
            }
            // Ring() succeeds only with at least one point, so an empty outline means that this is
            // the first ring; later ones are holes.
            shape.Outline.Count() == 0 ? void(shape.Outline = std::move(ring))
                                       : shape.Holes.Add(std::move(ring));
        } while (Accept(','));
        shapes_.push_back(std::move(shape));
        return Expect(')');
    }

    // Takes exactly two numbers a point. After "1 2 3" the third number is neither a comma nor the
    // closing bracket, so Expect fails.
    bool Ring(Point2DArray& ring) {
        if (!Expect('(')) {
            return false;
        }
        do {
            std::array<double, 2> xy{};
            for (double& value : xy) {
                if (!Number(value)) {
                    return false;
                }
            }
            if (!Within(xy[0], xy[1])) {
                return Fail("a point beyond +-1e12");
            }
            if (!budget_.Take()) {
                return Fail("more than " + std::to_string(budget_.Limit()) + " points");
            }
            ring.Add(Point2D(xy[0], xy[1]));
        } while (Accept(','));
        Unclose(ring);
        return Expect(')');
    }

    // from_chars skips no white space itself, hence the Skip. It takes no leading plus sign,
    // reports an overflow such as 1e999 through ec, and does accept "inf" and "nan", which the
    // finite test refuses.
    bool Number(double& value) {
        Skip();
        const char* const begin = text_.data() + at_;
        const auto [end, ec] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (ec != std::errc() || !std::isfinite(value)) {
            return Fail("expected a number at " + Quoted(text_.substr(at_, 20)));
        }
        at_ += static_cast<std::size_t>(end - begin);
        return true;
    }

    // Upper-cases the letters, which makes keywords case-insensitive, and stops at the first other
    // character, so "polygon((" yields POLYGON with the position on the bracket. The casts matter:
    // isalpha and toupper are undefined for negative char values.
    std::string Word() {
        Skip();
        std::string word;
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])) != 0) {
            word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++]))));
        }
        return word;
    }

    bool Empty() {
        const std::size_t start = at_;
        if (Word() == "EMPTY") {
            return true;
        }
        // Puts back whatever word was read, so the caller can go on as if it had not looked ahead.
        at_ = start;
        return false;
    }

    bool Accept(char c) {
        Skip();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Expect(char c) {
        return Accept(c) || Fail(std::string("expected \"") + c + "\" at " + Quoted(text_.substr(at_, 20)));
    }

    // Always returns false, so that callers can fail in one expression, as Expect does after a
    // failed Accept.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    void Skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
            ++at_;
        }
    }

    // Counts from 1, by the newlines before the current position; this relies on the text having
    // kept its line breaks when comments were blanked.
    [[nodiscard]] std::size_t Line() const {
        return 1 + static_cast<std::size_t>(
                       std::count(text_.begin(), text_.begin() + static_cast<long>(at_), '\n'));
    }

    std::string_view text_;
    std::vector<PolygonShape>& shapes_;
    Budget& budget_;
    std::string& error_;
    std::size_t at_ = 0;
};

// Writing.

std::string Number(double value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so 32 are enough. It adds no terminating zero; the end pointer gives
    // the length.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Tidy(value));
    return {buffer.data(), end};
}

// The ring in the wanted orientation, closed.
Point2DArray Closed(const Point2DArray& ring, bool counterClockwise) {
    Point2DArray result = ring.Clone();
    // The two flags are equal just when the ring runs the wrong way: clockwise while
    // counter-clockwise is wanted, or the other way round. The work is done on a clone to leave
    // the caller's ring alone.
    if (result.IsClockwise() == counterClockwise) {
        result.Reverse();
    }
    if (result.Count() > 0) {
        result.Add(result[0]);
    }
    return result;
}

std::string WktPoints(const Point2DArray& points) {
    std::string text = "(";
    for (int i = 0; i < points.Count(); ++i) {
        text.append(i == 0 ? "" : ", ").append(Number(points[i].X)).append(" ").append(Number(points[i].Y));
    }
    return text + ")";
}

} // namespace

bool ReadGeoJson(std::string_view text, std::vector<PolygonShape>& shapes, int pointLimit,
                 std::string& error) {
    // The last argument turns exceptions off; malformed text then gives a discarded value, tested
    // next.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    Budget budget(pointLimit);
    return GeoObject(document, shapes, budget, 0, error);
}

bool ReadWkt(std::string_view text, std::vector<PolygonShape>& shapes, int pointLimit, std::string& error) {
    Budget budget(pointLimit);
    return WktReader(text, shapes, budget, error).All();
}

bool LooksLikeWkt(std::string_view text) {
    // Only the first word is examined, up to 12 letters, the length of MULTIPOLYGON, so a long
    // text costs no more than a short one.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return false;
    }
    std::string word;
    for (std::size_t i = first;
         i < text.size() && word.size() < 12 && std::isalpha(static_cast<unsigned char>(text[i])); ++i) {
        word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
    }
    return word == "POLYGON" || word == "MULTIPOLYGON";
}

nlohmann::ordered_json GeoJsonPolygon(const PolygonShape& shape) {
    nlohmann::ordered_json rings = nlohmann::ordered_json::array();
    rings.push_back(PointsJson(Closed(shape.Outline, true)));
    for (const Point2DArray& hole : shape.Holes) {
        rings.push_back(PointsJson(Closed(hole, false)));
    }
    // A braced list of pairs that start with a string becomes a JSON object, and ordered_json
    // keeps the keys in the order written.
    return {{"type", "Polygon"}, {"coordinates", rings}};
}

nlohmann::ordered_json GeoJsonFeature(nlohmann::ordered_json geometry, nlohmann::ordered_json properties) {
    return {{"type", "Feature"}, {"properties", std::move(properties)}, {"geometry", std::move(geometry)}};
}

std::string WktPolygon(const PolygonShape& shape) {
    std::string text = "POLYGON (" + WktPoints(Closed(shape.Outline, true));
    for (const Point2DArray& hole : shape.Holes) {
        text.append(", ").append(WktPoints(Closed(hole, false)));
    }
    return text + ")";
}

// Writes the points in the order given and repeats none, unlike the rings of WktPolygon.
std::string WktLineString(const Point2DArray& points) {
    return "LINESTRING " + WktPoints(points);
}

PolygonShape ShapeOfPiece(const Point2DArray& piece) {
    PolygonShape shape;
    const Math::Point2DArrayArray rings = piece.GetOpeningBoundaries();
    // With at most one ring there is nothing to split, and the piece is copied whichever way it
    // runs. Otherwise orientation decides: clockwise rings are holes, and the first other ring is
    // the outline.
    if (rings.Count() <= 1) {
        shape.Outline = piece.Clone();
        return shape;
    }
    for (const Point2DArray& ring : rings) {
        if (ring.IsClockwise()) {
            shape.Holes.Add(ring.Clone());
        } else if (shape.Outline.Count() == 0) {
            shape.Outline = ring.Clone();
        }
    }
    return shape;
}

} // namespace Ostrel::App
