/*
 * Feeds outlines of known shapes, near misses and random polygons to the recognisers of
 * Point2DArray and checks both the verdict and the shape returned. Outlines come from corner lists
 * that BuildOutline places, turns, rounds and snaps according to a Placement, or are written out
 * point by point. Tables pair an outline with its expected result, and a seeded corpus covers many
 * sizes and placements. Where the exact verdict is not the point, a test asks only that a
 * recognised shape pass ShapeFitsInput against the outline it came from.
 */
#include "math/shape/RecognitionOutlines.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>

namespace Ostrel::Math {
namespace {

using Testing::BuildOutline;
using Testing::ExpectPointNear;
using Testing::Placement;
using Testing::PlanCorners;
using Testing::RectangleCorners;
using Testing::SectionCorners;
using Testing::ShapeFitsInput;

Point2DArray RoundedRectangle(double w, double h, double r, const Placement& at) {
    const auto corners = RectangleCorners(w, h, r);
    return BuildOutline(corners, at);
}

Point2DArray Section(double b, double h, double tw, double tf, double r, const Placement& at,
                     double shift = 0) {
    const auto corners = SectionCorners(b, h, tw, tf, r, shift);
    return BuildOutline(corners, at);
}

// Vertices run counter-clockwise from startDegrees. Each angle is worked out afresh from i, so
// rounding does not build up around the polygon.
Point2DArray Regular(int n, double radius, Point2D centre, double startDegrees) {
    Point2DArray result;
    for (int i = 0; i < n; ++i) {
        const double a = (startDegrees + 360.0 * i / n) * std::numbers::pi / 180.0;
        result.Add(Point2D(centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)));
    }
    return result;
}

// --- Rectangles -----------------------------------------------------------------------------

struct RectangleCase {
    std::string Name;
    Point2DArray Outline;
    // An empty value means the outline must be refused. Width is measured along the more
    // horizontal side, not along the side that was drawn first.
    std::optional<std::array<double, 4>> Expected; // centre X, Y, width, height
};

std::vector<RectangleCase> RectangleCases() {
    // Nine vertices that reduce to four corners: (2, 0) and (4, 2) are doubled, (0, 0) is repeated
    // at the end, and (2, 0) and (2, 2) lie in the middle of straight sides.
    Point2DArray withRepeats{{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 2}, {2, 2}, {0, 2}, {0, 0}};
    Point2DArray stray = RoundedRectangle(10, 6, 1, {20, 10});
    // The rectangle spans 15 to 25 in X and 7 to 13 in Y, so this point lies 1.37 beyond the right
    // side and 1 above the top.
    stray[9] = Point2D(26.37, 14.0); // a fillet point of the top right corner pulled out
    // The accepted rows vary the start vertex, direction, rounding, turn and distance from the
    // origin. In "Upright" a 300 by 900 rectangle is turned by 90 degrees and so is expected as
    // 900 by 300. The refused rows include small departures: the last corner of "AlmostRight" is
    // just 1 off over a side of 1500.
    return {
        {"Plain", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {{2, 1, 4, 2}}},
        {"StartsUpTheSide", {{4, 0}, {4, 2}, {0, 2}, {0, 0}}, {{2, 1, 4, 2}}},
        {"Clockwise", {{0, 0}, {0, 2}, {4, 2}, {4, 0}}, {{2, 1, 4, 2}}},
        {"RepeatedAndStraightRunVertices", withRepeats, {{2, 1, 4, 2}}},
        {"RoundedThreeChords", RoundedRectangle(10, 6, 1, {20, 10}), {{20, 10, 10, 6}}},
        {"Rounded18Chords", RoundedRectangle(1000, 600, 100, {0, 0, 0, 18}), {{0, 0, 1000, 600}}},
        {"Rounded24Chords", RoundedRectangle(1000, 600, 100, {0, 0, 0, 24}), {{0, 0, 1000, 600}}},
        {"Turned20OnGrid", RoundedRectangle(3000, 1500, 0, {5, 7, 20, 3, 0.001}), {{5, 7, 3000, 1500}}},
        {"Turned25OnGrid", RoundedRectangle(3000, 1500, 0, {5, 7, 25, 3, 0.001}), {{5, 7, 3000, 1500}}},
        {"Turned37OnGrid", RoundedRectangle(3000, 1500, 0, {5, 7, 37, 3, 0.001}), {{5, 7, 3000, 1500}}},
        {"FarAndTurnedWithCorners",
         RoundedRectangle(800, 400, 50, {1e5, -2e5, 30, 6, 0.001}),
         {{1e5, -2e5, 800, 400}}},
        {"Upright", RoundedRectangle(300, 900, 20, {10, 10, 90, 4}), {{10, 10, 900, 300}}},
        {"StrayFilletPoint", stray, std::nullopt},
        {"NotchInASide", {{0, 0}, {10, 0}, {10, 6}, {6, 6}, {6, 5}, {5, 5}, {5, 6}, {0, 6}}, std::nullopt},
        {"StepInASide", {{0, 0}, {10, 0}, {10, 6}, {5, 6}, {5, 6.5}, {0, 6.5}}, std::nullopt},
        {"Parallelogram", {{0, 0}, {0.02, 0}, {0.03, 0.02}, {0.01, 0.02}}, std::nullopt},
        {"Flat", {{0, 0}, {4, 0}, {4, 0}, {0, 0}}, std::nullopt},
        {"OnePoint", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, std::nullopt},
        {"LShape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, std::nullopt},
        {"Triangle", {{0, 0}, {4, 0}, {0, 3}}, std::nullopt},
        {"AlmostRight", {{0, 0}, {3000, 0}, {3000, 1500}, {1.0, 1500}}, std::nullopt},
    };
}

TEST(TryGetRectangle, FixtureTable) {
    for (const RectangleCase& c : RectangleCases()) {
        SCOPED_TRACE(c.Name);
        Rectangle r;
        const bool ok = c.Outline.TryGetRectangle(r);
        // A fatal assertion, since the rows below read Expected, which holds a value only when
        // recognition was due to succeed. It ends the whole test, so later rows are not run after
        // a mismatch.
        ASSERT_EQ(ok, c.Expected.has_value());
        if (!ok) {
            continue;
        }
        const auto& e = *c.Expected;
        // The tolerance equals the 0.001 grid to which several of the outlines are snapped.
        ExpectPointNear(r.Center, Point(e[0], e[1], 0), 0.001);
        EXPECT_NEAR(r.Width, e[2], 0.001);
        EXPECT_NEAR(r.Height, e[3], 0.001);
        EXPECT_EQ(r.Normal, Point::ZVector);
        // These two lines pin down the choice of axis: of the four directions along the sides,
        // Vector is the one within 45 degrees of +X. Without such a rule width and height could
        // swap between equal rectangles.
        EXPECT_GE(r.Vector.X, 0.0);
        EXPECT_GE(std::abs(r.Vector.X), std::abs(r.Vector.Y));
        EXPECT_TRUE(ShapeFitsInput(PlanCorners(r.Edges()), c.Outline));
    }
}

TEST(TryGetRectangle, AxisFollowsTheMoreHorizontalSide) {
    Rectangle r;
    // The outline starts with the vertical side of length 2, so taking the first side as the axis
    // would give a width of 2 instead of 4.
    ASSERT_TRUE((Point2DArray{{4, 0}, {4, 2}, {0, 2}, {0, 0}}).TryGetRectangle(r));
    ExpectPointNear(r.Vector, Point::XVector);
    EXPECT_DOUBLE_EQ(r.Width, 4);
    EXPECT_DOUBLE_EQ(r.Height, 2);
}

// Corners a few thousandths across, on sides the rectangle follows only roughly: a vertex of such
// a corner lay outside the fitted rectangle by more than the fit allows, and was accepted.
TEST(TryGetRectangle, TinyCornersDoNotReachOutside) {
    const std::vector<Point2DArray> outlines = {
        {{0, -32}, {0.0003, 0.0012}, {0.0015, 0.0015}, {0.0024, 0.0015}, {-32, 0}, {-32, -32}},
        {{-32, 1000000.01},
         {1000000.0132, 1000000.0132},
         {1000000.01, 1000000.01},
         {1000000.0128, -32},
         {-32, -32}},
    };
    for (const Point2DArray& outline : outlines) {
        Rectangle r;
        // Either verdict is accepted here; what must not happen is a success whose rectangle
        // leaves out a vertex of the outline. The second outline must also be refused, which is
        // checked after the loop.
        if (outline.TryGetRectangle(r)) {
            EXPECT_TRUE(ShapeFitsInput(PlanCorners(r.Edges()), outline)) << outline[1].X;
        }
    }
    Rectangle r;
    EXPECT_FALSE(outlines[1].TryGetRectangle(r));
}

// --- H-sections -----------------------------------------------------------------------------

struct SectionCase {
    std::string Name;
    Point2DArray Outline;
    bool Recognised = false;
    // Read only for rows that are recognised; the refused rows leave it at its default.
    Point2D Centre;
};

std::vector<SectionCase> SectionCases() {
    Point2DArray ear = Section(200, 100, 6, 8, 0, {1000, 500});
    // An ear at the corner (1100, 550), after the last side the walk expects.
    ear.Insert(7, Point2DArray{{1104, 551}, {1101, 554}});
    Point2DArray thickTop = Section(200, 100, 6, 8, 0, {});
    // Lowers the underside of the top flange from 42 to 40, making it 10 thick against 8 at the
    // bottom while the outer size stays the same. The indices follow the order of SectionCorners,
    // which differs from that of ShapeOfHType::Edges: (-3, 42) is vertex 9 here and vertex 3
    // there.
    thickTop[4] = Point2D(3, 40);
    thickTop[5] = Point2D(100, 40);
    thickTop[8] = Point2D(-100, 40);
    thickTop[9] = Point2D(-3, 40);
    // The refused rows keep the overall look of an H but break one rule each: an extra spur on the
    // outline, a web away from the middle, or flanges of unequal thickness. The last row is a
    // plain rectangle with no web at all.
    return {
        {"Plain", Section(200, 100, 6, 8, 0, {}), true, {0, 0}},
        {"Moved", Section(200, 100, 6, 8, 0, {1000, 500}), true, {1000, 500}},
        {"Fillets", Section(300, 300, 10, 15, 13, {0, 0, 0, 4}), true, {0, 0}},
        {"FarTurnedFilletsGrid", Section(300, 600, 12, 20, 18, {1e5, 1e5, 30, 5, 0.001}), true, {1e5, 1e5}},
        {"Upright", Section(200, 400, 8, 13, 0, {0, 0, 90}), true, {0, 0}},
        {"EarAfterLastSide", ear, false, {}},
        {"WebOffCentre", Section(200, 100, 6, 8, 0, {}, 20), false, {}},
        {"UnequalFlanges", thickTop, false, {}},
        {"Rectangle", RoundedRectangle(200, 100, 0, {}), false, {}},
    };
}

TEST(TryGetShapeOfHType, FixtureTable) {
    for (const SectionCase& c : SectionCases()) {
        SCOPED_TRACE(c.Name);
        ShapeOfHType h;
        const bool ok = c.Outline.TryGetShapeOfHType(h);
        ASSERT_EQ(ok, c.Recognised);
        if (ok) {
            ExpectPointNear(h.BasePoint, Point(c.Centre.X, c.Centre.Y, 0), 0.001);
            // 18 is the largest fillet radius in the table, and 18 * sqrt(2), about 25.5, is the
            // distance from a square corner to the centre of such a fillet. One allowance serves
            // all rows, so a new row with a larger fillet needs this number raised.
            EXPECT_TRUE(
                ShapeFitsInput(PlanCorners(h.Edges()), c.Outline, 18 * std::sqrt(2.0), Testing::WebCorners));
        }
    }
}

TEST(TryGetShapeOfHType, Dimensions) {
    ShapeOfHType h;
    ASSERT_TRUE(Section(200, 100, 6, 8, 0, {}).TryGetShapeOfHType(h));
    EXPECT_NEAR(h.Width, 200, 1e-9);
    EXPECT_NEAR(h.Height, 100, 1e-9);
    EXPECT_NEAR(h.FlangeWidth, 6, 1e-9);
    EXPECT_NEAR(h.FlangeHeight, 8, 1e-9);
    ExpectPointNear(h.Vector, Point::XVector);
    ShapeOfHType up;
    // Width is measured along the flanges and turns with them. The section therefore keeps 200 by
    // 400 when upright, unlike a rectangle, whose width follows the more horizontal side.
    ASSERT_TRUE(Section(200, 400, 8, 13, 0, {0, 0, 90}).TryGetShapeOfHType(up));
    // The absolute value allows either sense, as Vector may run up or down the flanges.
    EXPECT_NEAR(std::abs(up.Vector.Y), 1.0, 1e-12); // flanges run along Y, so does Vector
    EXPECT_NEAR(up.Width, 200, 1e-9);
    EXPECT_NEAR(up.Height, 400, 1e-9);
}

// --- Trapezoids -----------------------------------------------------------------------------

TEST(TryGetTrapezoid, Dimensions) {
    struct Case {
        Point2DArray Outline;
        // Offset is how far the middle of the top lies from the middle of the bottom, measured
        // along Vector.
        double Bottom, Top, Height, Offset;
        Point Base;
    };
    // In the second case the top runs from 2 to 6, so it is 4 wide with its middle at 4. The
    // bottom's middle is at 3, hence the offset of 1. The base point lies above the bottom's
    // middle at half the height, (3, 1).
    const std::vector<Case> cases = {
        {{{0, 0}, {6, 0}, {4, 2}, {2, 2}}, 6, 2, 2, 0, {3, 1, 0}},
        {{{0, 0}, {6, 0}, {6, 2}, {2, 2}}, 6, 4, 2, 1, {3, 1, 0}},
        // Clockwise: the same trapezoid, not one turned upside down.
        {{{0, 0}, {2, 2}, {6, 2}, {6, 0}}, 6, 4, 2, 1, {3, 1, 0}},
    };
    for (const Case& c : cases) {
        Trapezoid t;
        ASSERT_TRUE(c.Outline.TryGetTrapezoid(t));
        EXPECT_NEAR(t.WidthOfBottom, c.Bottom, 1e-12);
        EXPECT_NEAR(t.WidthOfTop, c.Top, 1e-12);
        EXPECT_NEAR(t.Height, c.Height, 1e-12);
        EXPECT_NEAR(t.OffsetOfXVector, c.Offset, 1e-12);
        ExpectPointNear(t.Vector, Point::XVector);
        ExpectPointNear(t.BasePoint, c.Base);
        EXPECT_TRUE(ShapeFitsInput(PlanCorners(t.Edges()), c.Outline));
    }
}

// A repeated vertex passed over by the clean-up must still lie on the trapezoid found: here it
// lay 0.0024 outside it.
TEST(TryGetTrapezoid, RepeatedVerticesFitToo) {
    const Point2DArray outline{{0, 0.0015},      {0.0015, 0.0015}, {0.0015, 0.0015}, {0.0024, 0.0015},
                               {0.0015, 0.0015}, {-2, 1000000.02}, {-32, -32},       {-32, -32}};
    Trapezoid t;
    // Recognition is optional here, but a trapezoid that is returned must fit the raw outline,
    // repeated vertices included.
    if (outline.TryGetTrapezoid(t)) {
        EXPECT_TRUE(ShapeFitsInput(PlanCorners(t.Edges()), outline));
    }
}

TEST(TryGetTrapezoid, RefusesWhatIsNoTrapezoid) {
    const std::vector<Point2DArray> cases = {
        {{0, 0}, {1000, 0}, {700, 500}, {300, 514}}, // top 2° off parallel
        {{0, 0}, {1000, 0}, {987, 500}, {0, 487}},   // legs 1.5° apart, bases not parallel
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},            // collinear
        {{0, 0}, {4, 0}, {3, 3}, {1, 2}},            // no parallel pair
        {{0, 0}, {4, 0}, {0, 2}, {4, 2}},            // self-crossing
        {{0, 0}, {4, 0}, {2, 2}},                    // three points
    };
    for (const Point2DArray& c : cases) {
        Trapezoid t;
        // The third vertex differs in every case, so printing it identifies the one that failed.
        // An added case needs at least three points for this.
        EXPECT_FALSE(c.TryGetTrapezoid(t)) << c[2].X << "," << c[2].Y;
    }
}

// --- Circles --------------------------------------------------------------------------------

TEST(Circles, RegularPolygons) {
    // Twelve equal sides are enough to count as a circle and eleven are not, so the pair fixes the
    // threshold from both sides.
    EXPECT_TRUE(Regular(12, 10, {0, 0}, 0).IsConvertToCircle());
    EXPECT_FALSE(Regular(11, 10, {0, 0}, 0).IsConvertToCircle());
    Point2DArray moved = Regular(12, 10, {0, 0}, 0);
    // The polygon is centred on the origin, so scaling a vertex moves it straight outwards, from
    // radius 10 to 10.1.
    moved[5] = moved[5] * 1.01;
    EXPECT_FALSE(moved.IsConvertToCircle());
    Circle c;
    ASSERT_TRUE(Regular(400, 250, {1e5, 1e5}, 7).TryGetCircle(c));
    ExpectPointNear(c.Center, Point(1e5, 1e5, 0), 1e-6);
    EXPECT_NEAR(c.Radius, 250, 1e-6);
}

TEST(Circles, EqualTurnsAreNotEnough) {
    // An equiangular 12-gon with sides 1, 2, 3, 1, 2, 3, …
    Point2DArray sides;
    Point2D p;
    for (int i = 0; i < 12; ++i) {
        sides.Add(p);
        const double a = 30.0 * i * std::numbers::pi / 180.0;
        // The outline closes although its sides differ: sides of equal length are three steps
        // apart, so their directions are 90 degrees apart and the four of them cancel out. Every
        // turn is 30 degrees, as in a regular 12-gon, so a test of angles alone would accept it.
        p += Point2D(std::cos(a), std::sin(a)) * (1 + i % 3);
    }
    EXPECT_FALSE(sides.IsConvertToCircle());
    Point2DArray ellipse;
    for (int i = 0; i < 400; ++i) {
        const double a = 2 * std::numbers::pi * i / 400;
        // Has far more vertices than the minimum, so only the distances from the centre, 100 to
        // 200, can rule it out.
        ellipse.Add(Point2D(200 * std::cos(a), 100 * std::sin(a)));
    }
    EXPECT_FALSE(ellipse.IsConvertToCircle());
    Circle c;
    EXPECT_FALSE(ellipse.TryGetCircle(c));
}

TEST(Circles, GetCircleThroughTheVertices) {
    const Circle a = Regular(16, 5, {1, 2}, 0).GetCircle();
    ExpectPointNear(a.Center, Point(1, 2, 0), 1e-12);
    EXPECT_NEAR(a.Radius, 5, 1e-12);
    // A bisector just off vertical is used as it is.
    const Circle b = Regular(16, 1000, {5000, 3000}, 78.7).GetCircle();
    // Vertices are 22.5 degrees apart, so the bisector of the first side points at 78.7 + 11.25 =
    // 89.95 degrees, where its slope is very steep.
    ExpectPointNear(b.Center, Point(5000, 3000, 0), 1e-9);
    EXPECT_NEAR(b.Radius, 1000, 1e-9);
    ExpectPointNear(b.Normal, Point::ZVector);
    // These points do lie on a circle, of radius 1 about (1, 0), so the zero radius is not a sign
    // of collinear input. A single point throws instead.
    const Circle none = (Point2DArray{{0, 0}, {1, 1}, {2, 0}}).GetCircle();
    EXPECT_EQ(none.Radius, 0.0);
    EXPECT_THROW((void)(Point2DArray{{0, 0}}).GetCircle(), System::ArgumentOutOfRangeException);
}

// --- Seeded corpus --------------------------------------------------------------------------

// Every generated shape is recognised as itself; every success on a perturbed or random outline
// fits that outline.
TEST(ShapeRecognitionCorpus, EverySuccessFitsItsOutline) {
    // The fixed seed repeats the same draws on each run with a given standard library. Adding,
    // removing or reordering a draw changes every shape that follows.
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int perturbedSuccesses = 0;
    for (int i = 0; i < 400; ++i) {
        // The braces matter: their initialisers are evaluated from left to right, so the draws
        // reach the fields in a fixed order. Chords runs from 1 to 20, and about half the outlines
        // are snapped to the 0.001 grid.
        const Placement at{(unit(random) - 0.5) * 2e5, (unit(random) - 0.5) * 2e5, unit(random) * 360,
                           1 + static_cast<int>(unit(random) * 20), unit(random) < 0.5 ? 0.001 : 0.0};
        const bool isSection = i % 2 == 1;
        const double w = 50 + unit(random) * 3000;
        const double h = 50 + unit(random) * 3000;
        // At most the web's thickness or the flange's, whichever is smaller, so the fillets fit
        // between web and flange. For rectangles the radius stays below 0.24 of the shorter side,
        // which leaves a straight run between two corners.
        const double fillet = std::min(w * 0.05, h * 0.06) * unit(random);
        Point2DArray outline = isSection ? Section(w, h, w * 0.05, h * 0.06, fillet, at)
                                         : RoundedRectangle(w, h, std::min(w, h) * 0.24 * unit(random), at);
        Rectangle r;
        ShapeOfHType s;
        if (isSection) {
            ASSERT_TRUE(outline.TryGetShapeOfHType(s)) << i << " " << w << " " << h << " " << fillet << " "
                                                       << at.Degrees << " " << at.Chords << " " << at.Grid;
            EXPECT_NEAR(s.Width, w, 0.002) << i;
            EXPECT_NEAR(s.Height, h, 0.002) << i;
        } else {
            ASSERT_TRUE(outline.TryGetRectangle(r))
                << i << " " << w << " " << h << " " << at.Degrees << " " << at.Chords << " " << at.Grid;
            // Only the sum is compared, because at a random angle either side may be the more
            // horizontal one and become the width. An H-section has no such swap, so its sizes are
            // compared one by one.
            EXPECT_NEAR(r.Width + r.Height, w + h, 0.002) << i;
        }
        // Perturb one vertex by up to 5 mm.
        const int k = static_cast<int>(unit(random) * outline.Count());
        // Each coordinate shifts by its own amount within ±5. The outline may still be recognised,
        // for instance when the shift is tiny, so both verdicts are allowed from here on.
        outline[k] += Point2D(unit(random) - 0.5, unit(random) - 0.5) * 10.0;
        if (outline.TryGetRectangle(r)) {
            ++perturbedSuccesses;
            EXPECT_TRUE(ShapeFitsInput(PlanCorners(r.Edges()), outline)) << i;
        }
        // The same perturbed outline goes to both recognisers, whichever shape it was built from,
        // so neither may force its own shape onto the other's outline.
        if (outline.TryGetShapeOfHType(s)) {
            ++perturbedSuccesses;
            EXPECT_TRUE(
                ShapeFitsInput(PlanCorners(s.Edges()), outline, fillet * std::sqrt(2.0), Testing::WebCorners))
                << i;
        }
    }
    // Random quadrilaterals and near-trapezoids.
    for (int i = 0; i < 400; ++i) {
        Point2DArray quad;
        if (i % 2 == 0) {
            for (int k = 0; k < 4; ++k) {
                // Four independent points, so the outline may be concave or cross itself.
                quad.Add(Point2D(unit(random), unit(random)) * 100.0);
            }
        } else {
            const double b = 10 + unit(random) * 100;
            const double t = 5 + unit(random) * 100;
            const double o = (unit(random) - 0.5) * 50;
            const double tilt = (unit(random) - 0.5) * 0.004;
            // The top is t wide with its middle at b / 2 + o, and its right end is raised by tilt
            // * t. With b = 100, t = 40, o = 10 and tilt = 0.002 the top runs from (40, 20) to
            // (80, 20.08). Slopes stay within ±0.002, close to the border between parallel and
            // not.
            quad = Point2DArray{{0, 0}, {b, 0}, {b / 2 + o + t / 2, 20 + tilt * t}, {b / 2 + o - t / 2, 20}};
        }
        Trapezoid t;
        Rectangle r;
        if (quad.TryGetTrapezoid(t)) {
            EXPECT_TRUE(ShapeFitsInput(PlanCorners(t.Edges()), quad)) << i;
        }
        if (quad.TryGetRectangle(r)) {
            EXPECT_TRUE(ShapeFitsInput(PlanCorners(r.Edges()), quad)) << i;
        }
    }
    // Without a single success the fit checks on perturbed outlines would never run and the loop
    // would prove nothing about them.
    EXPECT_GT(perturbedSuccesses, 0); // the fit check is exercised
}

} // namespace
} // namespace Ostrel::Math
