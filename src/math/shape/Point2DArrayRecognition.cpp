// Rectangle recognition in plan outlines.

#include "RecognitionOutline.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Rectangle.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Ostrel::Math {
namespace {

using detail::CornerBox;
using detail::ShapeLine;

// A rectangle found in an outline, before its axes are normalised.
struct RectangleFit {
    Point2D Center;
    Point2D Vector; // unit width direction
    double Width = 0.0;
    double Height = 0.0;
    Point2D BoxVector;            // frame of the corner boxes
    std::vector<CornerBox> Boxes; // the rounded corners
};

Point2D Perp(Point2D v) {
    return {-v.Y, v.X};
}

std::array<Point2D, 4> Corners(const RectangleFit& fit) {
    const Point2D x = fit.Vector * (fit.Width / 2.0);
    const Point2D y = Perp(fit.Vector) * (fit.Height / 2.0);
    return {fit.Center + x + y, fit.Center - x + y, fit.Center - x - y, fit.Center + x - y};
}

// Four corners: every corner a right angle within 0.001 of the cosine of the unit sides, so that
// the test does not depend on the rectangle's size. The sizes average the opposite sides.
std::optional<RectangleFit> FitFourCorners(const std::vector<Point2D>& p) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Point2D a = (p[(i + 1) % 4] - p[i]).UnitVector();
        const Point2D b = (p[(i + 2) % 4] - p[(i + 1) % 4]).UnitVector();
        if (!(std::abs(Point2D::Dot(a, b)) < Calc::Epsilon) || a.IsNear(Calc::Epsilon) ||
            b.IsNear(Calc::Epsilon)) {
            return std::nullopt;
        }
    }
    const Point2D along = (p[1] - p[0]) + (p[2] - p[3]);
    const Point2D across = (p[2] - p[1]) + (p[3] - p[0]);
    RectangleFit fit;
    fit.Vector = along.UnitVector();
    fit.Width = along.Length() / 2.0;
    fit.Height = std::abs(Point2D::Dot(across, Perp(fit.Vector))) / 2.0;
    fit.Center = (p[0] + p[1] + p[2] + p[3]) / 4.0;
    fit.BoxVector = fit.Vector;
    return fit;
}

// Gives the slots their roles: 1 the first direction, 3 the opposite one, 2 and 4 the two
// perpendicular ones; false when a direction fits no role or a role is taken twice.
bool NumberRectangleSlots(std::vector<detail::ShapeLineList>& lists) {
    const Point2D v = lists[0].Vector();
    lists[0].DirectionID = 1;
    int opposite = 0;
    int perpendicular = 0;
    for (std::size_t i = 1; i < lists.size(); ++i) {
        const double dot = Point2D::Dot(lists[i].Vector(), v);
        if (std::abs(dot + 1.0) < Calc::Epsilon && opposite++ == 0) {
            lists[i].DirectionID = 3;
        } else if (std::abs(dot) < Calc::Epsilon && perpendicular < 2) {
            lists[i].DirectionID = perpendicular++ == 0 ? 2 : 4;
        } else {
            return false;
        }
    }
    std::ranges::sort(lists, {}, &detail::ShapeLineList::DirectionID);
    return true;
}

std::optional<RectangleFit> FitRoundedSides(const std::vector<Point2D>& outline) {
    auto lists = detail::GetShapeLineLists(outline);
    if (lists.size() != 4 ||
        std::ranges::any_of(lists, [](const auto& l) { return l.LineList.size() != 1; }) ||
        !NumberRectangleSlots(lists)) {
        return std::nullopt;
    }
    // Number the sides in the sense the outline runs.
    if (Point2D::Dot(lists[2].LineList[0].S - lists[0].LineList[0].E, lists[1].Vector()) < 0.0) {
        std::swap(lists[1], lists[3]);
    }
    const std::array<ShapeLine, 4> l = {lists[0].LineList[0], lists[1].LineList[0], lists[2].LineList[0],
                                        lists[3].LineList[0]};
    // The common axis of the four sides: compared across the whole rectangle, one side's own
    // direction from coordinates on the 0.001 grid would put the far side a few thousandths off.
    const Point2D v = detail::AverageAxis(lists[0].Vector(), l);
    const Point2D perp = v.Vertical();
    const auto near0 = [](double value) { return std::abs(value) < detail::FitEpsilon; };
    if (!near0(Point2D::Dot(l[0].S - l[2].E, v)) || !near0(Point2D::Dot(l[0].E - l[2].S, v)) ||
        !near0(Point2D::Dot(l[1].S - l[3].E, perp)) || !near0(Point2D::Dot(l[1].E - l[3].S, perp))) {
        return std::nullopt;
    }
    RectangleFit fit;
    fit.Vector = v;
    const Point2D y = Perp(fit.Vector);
    fit.Width = std::abs(Point2D::Dot(l[3].M() - l[1].M(), fit.Vector));
    fit.Height = std::abs(Point2D::Dot(l[2].M() - l[0].M(), y));
    if (l[0].Length() < fit.Width * 0.5 || l[2].Length() < fit.Width * 0.5 ||
        l[1].Length() < fit.Height * 0.5 || l[3].Length() < fit.Height * 0.5) {
        return std::nullopt;
    }
    const std::array<detail::ExpectedEdge, 4> expected = {
        {{l[0].LineNo, true}, {l[1].LineNo, true}, {l[2].LineNo, true}, {l[3].LineNo, true}}};
    auto boxes = detail::CheckRegulationTurn(outline, v, expected);
    if (!boxes) {
        return std::nullopt;
    }
    fit.Center = fit.Vector * (Point2D::Dot(l[1].M() + l[3].M(), fit.Vector) / 2.0) +
                 y * (Point2D::Dot(l[0].M() + l[2].M(), y) / 2.0);
    fit.BoxVector = v;
    fit.Boxes = std::move(*boxes);
    return fit;
}

} // namespace

bool Point2DArray::TryGetRectangle(Rectangle& shape) const {
    if (Count() < 4) {
        return false;
    }
    const std::vector<Point2D> outline = detail::CleanOutline(points);
    if (outline.size() < 4) {
        return false;
    }
    const std::optional<RectangleFit> fit =
        outline.size() == 4 ? FitFourCorners(outline) : FitRoundedSides(outline);
    if (!fit || !(fit->Width >= Calc::Epsilon) || !(fit->Height >= Calc::Epsilon) ||
        !detail::FitsOutline(points, Corners(*fit), fit->BoxVector, fit->Boxes, true)) {
        return false;
    }
    Point2D vector = fit->Vector;
    double width = fit->Width;
    double height = fit->Height;
    // The more horizontal axis becomes the width direction, pointing towards +X.
    if (std::abs(vector.X) < std::abs(vector.Y)) {
        std::swap(width, height);
        vector = vector.Vertical();
    }
    if (vector.X < 0.0) {
        vector = -vector;
    }
    shape = Rectangle(fit->Center, Point::ZVector, vector, width, height);
    return true;
}

} // namespace Ostrel::Math
