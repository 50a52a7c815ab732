// Stretching shapes by the part of them that lies in a rectangle used as a selection window.

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Rectangle.h"

#include <array>

namespace Ostrel::Math {
namespace {

// The outline belongs to the window, so a point on it is stretched like one inside.
bool InWindow(Rectangle::ContainsRes r) {
    return r == Rectangle::ContainsRes::InSide || r == Rectangle::ContainsRes::OnLine;
}

} // namespace

bool Rectangle::StretchShape(PointArray& shape, Point moveVector) const {
    bool moved = false;
    for (Point& p : shape) {
        if (InWindow(Intersect3D(p, nullptr))) {
            p += moveVector;
            moved = true;
        }
    }
    return moved;
}

// With both ends in the window the line moves as a whole; with one, only that end moves and the
// other stays as the anchor.
bool Rectangle::StretchShape(Line& shape, Point moveVector) const {
    const bool s = InWindow(Intersect3D(shape.S, nullptr));
    const bool e = InWindow(Intersect3D(shape.E, nullptr));
    if (s) {
        shape.S += moveVector;
    }
    if (e) {
        shape.E += moveVector;
    }
    return s || e;
}

// Finds the side that stays put while the opposite one follows the move. When a single side is
// stretched only one output is written, so the caller has to set both to Keep beforehand.
bool Rectangle::IsStretchRectangle(const Rectangle& shape, BaseSideWidth& baseSideWidth,
                                   BaseSideHeight& baseSideHeight) const {
    std::array<bool, 4> in{};
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        in[static_cast<std::size_t>(i)] = InWindow(Intersect3D(shape.Edge(i), nullptr));
        k += in[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    if (k == 3) {
        // The corner left out is the fixed one: if only corner 3 is outside, its sides Bottom and
        // Right become the bases and both sizes can change.
        baseSideHeight = in[0] && in[1] ? BaseSideHeight::Bottom : BaseSideHeight::Top;
        baseSideWidth = in[1] && in[2] ? BaseSideWidth::Right : BaseSideWidth::Left;
        return true;
    }
    if (k != 2) {
        return false;
    }
    // Two neighbouring corners mean that one side is in the window, and the side across from it is
    // the base. Two opposite corners share no side, so they are refused.
    if (in[0] && in[1]) {
        baseSideHeight = BaseSideHeight::Bottom;
    } else if (in[2] && in[3]) {
        baseSideHeight = BaseSideHeight::Top;
    } else if (in[0] && in[3]) {
        baseSideWidth = BaseSideWidth::Left;
    } else if (in[1] && in[2]) {
        baseSideWidth = BaseSideWidth::Right;
    } else {
        return false;
    }
    return true;
}

bool Rectangle::StretchShape(Rectangle& shape, Point moveVector) const {
    BaseSideWidth bw = BaseSideWidth::Keep;
    BaseSideHeight bh = BaseSideHeight::Keep;
    const ContainsRes c = Intersect3D(shape, nullptr);
    if (c != ContainsRes::InSide && c != ContainsRes::OnLine) {
        return false;
    }
    if (c == ContainsRes::OnLine) {
        // All four corners in the window (a rectangle touching the window's outline from inside)
        // is the whole rectangle in it: it moves like one clear of the outline.
        const auto corners = shape.Edges();
        const bool whole =
            std::ranges::all_of(corners, [&](Point p) { return InWindow(Intersect3D(p, nullptr)); });
        if (!whole && !IsStretchRectangle(shape, bw, bh)) {
            return false;
        }
    }
    if (bw == BaseSideWidth::Keep && bh == BaseSideHeight::Keep) {
        shape.Center += moveVector;
        return true;
    }
    // Only the parts of the move along the shape's own axes can change its sizes; the rest is
    // dropped.
    const double mx = Point::ComponentsOfVector(moveVector, shape.Vector);
    const double my = Point::ComponentsOfVector(moveVector, shape.YVector());
    bool changed = false;
    if (my != 0.0 && bh != BaseSideHeight::Keep) {
        const Point base = bh == BaseSideHeight::Bottom ? shape.Bottom() : shape.Top();
        const Point moved =
            (bh == BaseSideHeight::Bottom ? shape.Top() : shape.Bottom()) + shape.YVector() * my;
        // With Height 4 about y = 0, base Bottom and my = 2, the fixed side is at -2 and the moved
        // one at 4, giving Center 1 and Height 6. Taking the length keeps the size from going
        // negative if the side passes its base.
        shape.Center = (base + moved) * 0.5;
        shape.Height = (moved - base).Length();
        changed = true;
    }
    if (mx != 0.0 && bw != BaseSideWidth::Keep) {
        // Reads the shape after the height step, so a corner stretch adds this shift to the Center
        // already moved along y.
        const Point base = bw == BaseSideWidth::Right ? shape.Right() : shape.Left();
        const Point moved = (bw == BaseSideWidth::Right ? shape.Left() : shape.Right()) + shape.Vector * mx;
        shape.Center = (base + moved) * 0.5;
        shape.Width = (moved - base).Length();
        changed = true;
    }
    return changed;
}

bool Rectangle::StretchDirection(Point s, Point e, bool& directFlag) const {
    const bool sIn = InWindow(Intersect3D(s, nullptr));
    const bool eIn = InWindow(Intersect3D(e, nullptr));
    // True only when s is the end in the window. When both ends agree, the flag and the result are
    // both false.
    directFlag = sIn && !eIn;
    return sIn != eIn;
}

std::vector<bool> Rectangle::GetIndexOfInsideEdgePoints(const PointArray& edgePoints) const {
    std::vector<bool> result;
    result.reserve(static_cast<std::size_t>(edgePoints.Count()));
    for (const Point p : edgePoints) {
        result.push_back(InWindow(Intersect3D(p, nullptr)));
    }
    return result;
}

} // namespace Ostrel::Math
