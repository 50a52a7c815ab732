// Point2DArray: parallel offset with mitred corners.
#include "ostrel/math/collection/Point2DArray.h"

#include "PolygonXY.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace Ostrel::Math {

namespace {

// Twice the shoelace area, positive counter-clockwise.
double TwiceSignedArea(const std::vector<Point2D>& v) {
    double sum = 0.0;
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
        const Point2D a = v[k] - v[0];
        const Point2D b = v[k + 1] - v[0];
        sum += a.X * b.Y - a.Y * b.X;
    }
    return sum;
}

// Whether an inward offset `moved` of the closed outline `v` has gone past its
// inradius: the mitred outline then turns inside out, its orientation reversed, its
// area no smaller, or every edge running backwards (a square moved in by more than
// half its side). Nothing of the polygon remains there. Where only some edges run
// backwards (a narrow notch of a larger outline) the mitred outline is kept.
bool TurnsInsideOut(const std::vector<Point2D>& v, const std::vector<Point2D>& moved) {
    const double before = TwiceSignedArea(v);
    const double after = TwiceSignedArea(moved);
    if (!(before * after > 0.0) || !(std::abs(after) < std::abs(before))) {
        return true;
    }
    if (moved.size() != v.size()) {
        return false; // bevelled corners: the edges no longer pair up
    }
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        if (Point2D::Dot(v[j] - v[i], moved[j] - moved[i]) > 0.0) {
            return false;
        }
    }
    return true;
}

} // namespace

Point2DArray Point2DArray::Expend(bool closed, double offset) const {
    return Expend(closed, offset, std::numeric_limits<double>::infinity());
}

Point2DArray Point2DArray::Expend(double offset) const {
    return Expend(true, offset);
}

Point2DArray Point2DArray::Expend(bool closed, double offset, double mitreLimit) const {
    Point2DArray c = *this;
    c.RemoveContinueNearPoint(closed);
    Point2DArray result;
    result.points =
        detail::MitredOffsetXY(std::span<const Point2D>(c.points), closed, IsClockwise(), offset, mitreLimit);
    if (closed && offset < 0.0 && !result.points.empty() && TurnsInsideOut(c.points, result.points)) {
        result.points.clear();
    }
    return result;
}

} // namespace Ostrel::Math
