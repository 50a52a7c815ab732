#pragma once

// Random faces and planes, and an independent measure of a face's kept part, for the clipping
// tests and the fuzz target.

#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace Ostrel::Math::Testing {

/// The signed distance of a face's local point from `plane`.
inline double PlaneDistance(const Polyface& face, const Plane& plane, Point2D local) {
    const Point world = face.Point + face.Vector * local.X + face.YVector() * local.Y;
    return Point::Dot(plane.Normal, world - plane.Point);
}

/// The area of the face's part at distance `margin` or more in front of `plane`: the outline clipped against
/// the half-plane one edge at a time (Sutherland–Hodgman). For a simple outline the signed area of that ring
/// is the kept area exactly; where the outline folds over the line it leaves zero-area runs along it.
inline double KeptArea(const Polyface& face, const Plane& plane, double margin = 0.0) {
    const Point2DArray& ring = face.Vertexs();
    const int count = ring.Count();
    Point2DArray kept;
    for (int i = 0; i < count; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % count];
        const double da = PlaneDistance(face, plane, a) - margin;
        const double db = PlaneDistance(face, plane, b) - margin;
        if (da >= 0) {
            kept.Add(a);
        }
        if ((da < 0) != (db < 0)) {
            kept.Add(a + (b - a) * (da / (da - db)));
        }
    }
    double twice = 0.0;
    for (int i = 0; i < kept.Count(); ++i) {
        const Point2D a = kept[i];
        const Point2D b = kept[(i + 1) % kept.Count()];
        twice += a.X * b.Y - a.Y * b.X;
    }
    return std::abs(twice) / 2.0;
}

/// The length of the closed outline.
inline double Perimeter(const Point2DArray& ring) {
    double length = 0.0;
    for (int i = 0; i < ring.Count(); ++i) {
        length += (ring[(i + 1) % ring.Count()] - ring[i]).Length();
    }
    return length;
}

/// How far the pieces' area may stray from the exact kept part: rounding, and the tolerance by
/// which near points are merged (moving the boundary by up to 0.001 along its length).
inline double AreaSlack(const Polyface& face, double area) {
    return 1e-6 * (1 + area) + 0.001 * Perimeter(face.Vertexs());
}

/// Whether every point of `piece` lies on the kept side of `plane` and inside or on `face`,
/// within `tolerance`; and the middle of every piece edge inside or on the face.
inline bool InsideFaceAndKept(const Polyface& piece, const Polyface& face, const Plane& plane,
                              double tolerance) {
    const Point2DArray& ring = piece.Vertexs();
    for (int i = 0; i < ring.Count(); ++i) {
        const Point2D middle = (ring[i] + ring[(i + 1) % ring.Count()]) / 2.0;
        for (const Point2D p : {ring[i], middle}) {
            const auto where = static_cast<std::uint16_t>(face.Vertexs().Spatial(p, 0.001 + tolerance));
            const bool onBoundary = (where & 0x60) != 0;
            if (PlaneDistance(face, plane, p) < -0.001 - tolerance || ((where & 0x2) != 0 && !onBoundary)) {
                return false;
            }
        }
    }
    return true;
}

/// A random simple (star-shaped) outline of `count` points in a random frame.
inline Polyface RandomFace(std::mt19937& random, int count) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> radius(20.0, 100.0);
    const Matrix turn = Matrix::RotationZ(180 * unit(random)) * Matrix::RotationX(90 * unit(random));
    Point2DArray outline;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * (i + 0.45 * unit(random)) / count;
        const double r = radius(random);
        outline.Add(Point2D(std::round(r * std::cos(angle)), std::round(r * std::sin(angle))));
    }
    outline.RemoveContinueNearPoint(true);
    if (count % 3 == 0) {
        outline.Reverse();
    }
    return Polyface(Point(50 * unit(random), 50 * unit(random), 50 * unit(random)),
                    turn.MultiplyTo(Point(0, 0, 1)), turn.MultiplyTo(Point(1, 0, 0)), outline);
}

/// A random plane through a random point of the face's box, sometimes through a vertex and
/// sometimes nearly parallel to the face.
inline Plane RandomPlaneThrough(std::mt19937& random, const Polyface& face) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const Point2DArray& ring = face.Vertexs();
    Point2D local(60 * unit(random), 60 * unit(random));
    if (ring.Count() > 0 && unit(random) > 0.3) {
        local = ring[static_cast<int>((unit(random) + 1) / 2 * (ring.Count() - 1))];
    }
    const Point through = face.Point + face.Vector * local.X + face.YVector() * local.Y;
    Point normal(unit(random), unit(random), unit(random));
    if (unit(random) > 0.6) {
        normal = face.Normal + normal * 0.001;
    }
    if (normal.Length() < 1e-6) {
        normal = face.Vector;
    }
    return Plane(through, normal.UnitVector());
}

} // namespace Ostrel::Math::Testing
