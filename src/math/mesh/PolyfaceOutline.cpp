// Outline clean-up and queries: orientation, straightness, containment, triangles, links.
#include "ostrel/math/mesh/Polyface.h"

namespace Ostrel::Math {

bool Polyface::Normalize(bool isRemovePricklePoint) {
    if (isRemovePricklePoint) {
        vertexs.RemovePricklePoint(true);
    } else {
        vertexs.RemoveContinueNearPoint(true);
    }
    if (!vertexs.IsClockwise()) {
        return false;
    }
    vertexs.Reverse();
    return true;
}

bool Polyface::IsLine() const {
    // Points within the tolerance of each other are one point: two points an ulp apart
    // have a direction of pure rounding noise.
    Point2DArray outline = vertexs.Clone();
    outline.RemoveContinueNearPoint(true);
    const int count = outline.Count();
    if (count <= 2) {
        return true;
    }
    for (int i = 0; i < count; ++i) {
        const Point2D previous = outline[(i + count - 1) % count];
        const Point2D next = outline[(i + 1) % count];
        const Math::Point in = Math::Point(outline[i] - previous).UnitVector();
        const Math::Point out = Math::Point(next - outline[i]).UnitVector();
        if (!Math::Point::IsParallelXY(in, out)) {
            return false;
        }
    }
    return true;
}

bool Polyface::AlternateContains(Math::Point p) const {
    return vertexs.AlternateContains(ToLocal(p));
}

std::vector<std::int16_t> Polyface::DivideTriangle() const {
    return vertexs.DivideTriangle();
}

std::vector<std::int16_t> Polyface::GetEndIndexOfLine(bool notHideConnection) const {
    if (!notHideConnection) {
        return vertexs.GetEndIndexOfLine();
    }
    const int count = vertexs.Count();
    // Positions above 32767 cannot be named in 16 bits (as the outline's own link table).
    if (count > 32767) {
        return {};
    }
    std::vector<std::int16_t> result(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        result[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1 < count ? i + 1 : 0);
    }
    return result;
}

} // namespace Ostrel::Math
