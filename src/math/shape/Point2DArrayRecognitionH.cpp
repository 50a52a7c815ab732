// H-section recognition in plan outlines.

#include "RecognitionOutline.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/ShapeOfHType.h"

#include <array>
#include <cmath>
#include <utility>

namespace Ostrel::Math {
namespace {

using detail::ShapeLine;
using detail::ShapeLineList;

// The position of x along `line` in the direction `axis` (0 at S, 1 at E, not clamped). The
// section's common axis is used rather than the line's own direction: a flange edge is compared
// with points across the whole depth, where a short edge's own direction, from coordinates on the
// 0.001 grid, would put them a few thousandths off.
double Along(const ShapeLine& line, Point2D axis, Point2D x) {
    return Point2D::Dot(x - line.S, axis) / Point2D::Dot(line.E - line.S, axis);
}

bool Meets(Point2D axis, Point2D x, Point2D end) {
    return std::abs(Point2D::Dot(x - end, axis)) < detail::FitEpsilon;
}

bool Inside(double t) {
    return t > 0.0 && t < 1.0;
}

// The outer face of a flange spans the whole width; the two inner faces start or end at its
// ends and stop inside it.
bool IsFlangeOfHShape(const ShapeLineList& list, Point2D a) {
    const auto& l = list.LineList;
    return (Meets(a, l[0].S, l[1].S) && Meets(a, l[2].E, l[1].E) && Inside(Along(l[1], a, l[0].E)) &&
            Inside(Along(l[1], a, l[2].S))) ||
           (Meets(a, l[2].S, l[1].S) && Meets(a, l[0].E, l[1].E) && Inside(Along(l[1], a, l[0].S)) &&
            Inside(Along(l[1], a, l[2].E)));
}

// The two flange-thickness edges lie beyond the two ends of the web face.
bool IsWebOfHShape(const ShapeLineList& list, Point2D a) {
    const auto& l = list.LineList;
    const auto t = [&](Point2D x) { return Along(l[1], a, x); };
    const auto before = [&](Point2D x) { return Meets(a, x, l[1].S) || t(x) < 0.0; };
    const auto after = [&](Point2D x) { return Meets(a, x, l[1].E) || t(x) > 1.0; };
    return (before(l[0].E) && after(l[2].S) && t(l[0].S) < 0.0 && t(l[2].E) > 1.0) ||
           (before(l[2].E) && after(l[0].S) && t(l[2].S) < 0.0 && t(l[0].E) > 1.0);
}

// The section's axis turned to the direction of `list`.
Point2D AxisOf(const ShapeLineList& list, Point2D axis) {
    const std::array<ShapeLine, 1> own = {ShapeLine{Point2D(), axis, 0}};
    return detail::AverageAxis(list.Vector(), own);
}

// Flange groups become 1 and 3, web groups 2 and 4, in the order met.
bool NumberSectionSlots(std::vector<ShapeLineList>& lists, Point2D axis) {
    int flanges = 0;
    int webs = 0;
    for (ShapeLineList& list : lists) {
        const Point2D a = AxisOf(list, axis);
        if (IsFlangeOfHShape(list, a) && flanges < 2) {
            list.DirectionID = flanges++ == 0 ? 1 : 3;
        } else if (IsWebOfHShape(list, a) && webs < 2) {
            list.DirectionID = webs++ == 0 ? 2 : 4;
        } else {
            return false;
        }
    }
    std::ranges::sort(lists, {}, &ShapeLineList::DirectionID);
    return true;
}

} // namespace

bool Point2DArray::TryGetShapeOfHType(ShapeOfHType& shape) const {
    if (Count() < 12) {
        return false;
    }
    const std::vector<Point2D> outline = detail::CleanOutline(points);
    auto lists = detail::GetShapeLineLists(outline);
    if (outline.size() < 12 || lists.size() != 4 ||
        std::ranges::any_of(lists, [](const ShapeLineList& l) { return l.LineList.size() != 3; })) {
        return false;
    }
    std::vector<ShapeLine> all;
    for (ShapeLineList& list : lists) {
        detail::SortByPosition(list);
        all.insert(all.end(), list.LineList.begin(), list.LineList.end());
    }
    const Point2D axis = detail::AverageAxis(lists[0].Vector(), all);
    if (!NumberSectionSlots(lists, axis)) {
        return false;
    }
    const auto line = [&](int slot, int index) -> const ShapeLine& {
        return lists[static_cast<std::size_t>(slot)].LineList[static_cast<std::size_t>(index)];
    };
    if (Point2D::Dot(line(2, 1).S - line(0, 1).E, lists[1].Vector()) < 0.0) {
        std::swap(lists[1], lists[3]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(std::abs(Point2D::Dot(lists[i].Vector(), lists[(i + 1) % 4].Vector())) < Calc::Epsilon)) {
            return false;
        }
    }
    const Point2D v = AxisOf(lists[0], axis);
    const auto near = [](double a, double b) { return std::abs(a - b) < detail::FitEpsilon; };
    if (!near(Point2D::Dot(line(0, 1).S, v), Point2D::Dot(line(2, 1).E, v)) ||
        !near(Point2D::Dot(line(0, 1).E, v), Point2D::Dot(line(2, 1).S, v)) ||
        !near(line(1, 0).Length(), line(1, 2).Length()) || !near(line(3, 0).Length(), line(3, 2).Length())) {
        return false;
    }
    // The twelve sides in outline order; fillets may come before the web faces' far ends.
    constexpr std::array<std::array<int, 3>, 12> order = {{{0, 1, 0},
                                                           {1, 0, 0},
                                                           {2, 0, 0},
                                                           {1, 1, 1},
                                                           {0, 2, 1},
                                                           {1, 2, 0},
                                                           {2, 1, 0},
                                                           {3, 0, 0},
                                                           {0, 0, 0},
                                                           {3, 1, 1},
                                                           {2, 2, 1},
                                                           {3, 2, 0}}};
    std::array<detail::ExpectedEdge, 12> expected;
    for (std::size_t k = 0; k < order.size(); ++k) {
        expected[k] = {line(order[k][0], order[k][1]).LineNo, order[k][2] == 1};
    }
    const auto boxes = detail::CheckRegulationTurn(outline, v, expected);
    if (!boxes) {
        return false;
    }
    const Point2D perp = v.Vertical();
    ShapeOfHType result;
    result.BasePoint = (line(0, 1).M() + line(2, 1).M()) / 2.0;
    result.Normal = Point::ZVector;
    result.Vector = v.X < 0.0 ? -v : v;
    result.Width = std::abs(Point2D::Dot(line(0, 1).E - line(0, 1).S, v));
    result.Height = std::abs(Point2D::Dot(line(0, 1).S - line(2, 1).E, perp));
    result.FlangeWidth = std::abs(Point2D::Dot(line(1, 1).M() - line(3, 1).M(), v));
    result.FlangeHeight = std::abs(Point2D::Dot(line(0, 1).M() - line(2, 0).M(), perp));
    std::array<Point2D, 12> ring;
    const auto edges = result.Edges();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = Point2D(edges[i].X, edges[i].Y);
    }
    if (!(result.FlangeWidth >= Calc::Epsilon) || !(result.FlangeHeight >= Calc::Epsilon) ||
        !(result.Height > 2.0 * result.FlangeHeight) || !(result.Width > result.FlangeWidth) ||
        !detail::FitsOutline(points, ring, v, *boxes, false)) {
        return false;
    }
    shape = result;
    return true;
}

} // namespace Ostrel::Math
