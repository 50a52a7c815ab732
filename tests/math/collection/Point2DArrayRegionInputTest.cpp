// What the region operations make of inputs that are no region: coordinates that
// are not finite, rings that cross themselves, spikes.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "RegionFixtures.h"
#include "UnionAreaOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

// GetArea gives no sign, so a list of holes also adds up to a positive number; callers subtract it
// themselves.
double TotalArea(const Point2DArrayArray& rings) {
    double sum = 0.0;
    for (const Point2DArray& r : rings) {
        sum += r.GetArea();
    }
    return sum;
}

// The ring is taken by value, so the caller's stays finite. Only Y is replaced, which makes a
// vertex with one good coordinate and one bad one.
Point2DArray WithBad(Point2DArray ring, int index, double value) {
    ring[index] = Point2D(ring[index].X, value);
    return ring;
}

// NaN fails every ordered comparison while infinities compare normally, so a range check could
// catch one and miss the other. Both are tried.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(Point2DArrayRegionInput, NonFiniteSubjectGivesNoPieceAndReportsEveryCutter) {
    for (const double bad : {Nan, Inf, -Inf}) {
        const Point2DArray subject = WithBad(Rect(0, 0, 10, 10), 2, bad);
        std::vector<int> errors;
        EXPECT_EQ(
            Point2DArray::Opening(subject, Point2DArrayArray{Rect(2, 2, 4, 4), Rect(6, 6, 8, 8)}, &errors)
                .Count(),
            0);
        // No cutter can be applied to such a subject, so each one is reported, although both are
        // valid themselves.
        EXPECT_EQ(errors, (std::vector<int>{0, 1}));
        // The comparisons are exact, so indices from the previous call must be gone first.
        errors.clear();
        EXPECT_EQ(Point2DArray::Cliping(subject, Rect(2, 2, 4, 4), &errors).Count(), 0);
        EXPECT_EQ(errors, std::vector<int>{0});
        Point2DArray inPlace = subject;
        EXPECT_EQ(inPlace.Opening(Point2DArrayArray{Rect(2, 2, 4, 4)}), std::vector<int>{0});
    }
}

TEST(Point2DArrayRegionInput, NonFiniteCuttersAndInputsAreReported) {
    const Point2DArray q = Rect(0, 0, 10, 10);
    for (const double bad : {Nan, Inf}) {
        const Point2DArray cutter = WithBad(Rect(2, 2, 4, 4), 1, bad);
        std::vector<int> errors;
        const Point2DArrayArray opened =
            Point2DArray::Opening(q, Point2DArrayArray{cutter, Rect(8, 2, 12, 8)}, &errors);
        ASSERT_EQ(opened.Count(), 1);
        // The bad cutter must not stop the good one after it. Rect(8, 2, 12, 8) overlaps the
        // square in 2 × 6 = 12.
        EXPECT_DOUBLE_EQ(opened[0].GetArea(), 100.0 - 12.0);
        EXPECT_EQ(errors, std::vector<int>{0});
        errors.clear();
        const Point2DArrayArray united =
            Point2DArray::Combine(Point2DArrayArray{q, cutter, Rect(5, 5, 15, 15)}, nullptr, &errors);
        // The index is the position in the input list, where the bad ring comes second. The other
        // two squares overlap in 5 × 5, so the union is 100 + 100 - 25 = 175.
        EXPECT_EQ(errors, std::vector<int>{1});
        EXPECT_DOUBLE_EQ(TotalArea(united), 175.0);
    }
}

// Rings that cross themselves stand for the points they wind round: they are divided
// into simple parts, not refused (Point2DArrayRegionUntwistTest has the cases in full).
TEST(Point2DArrayRegionInput, CrossingRingsAreDividedNotRefused) {
    const Point2DArray q = Rect(0, 0, 10, 10);
    // Two triangles that meet at (5,5), each with base 6 and height 3, so 9 + 9 = 18. They run in
    // opposite directions.
    const Point2DArray bowTie{{2, 2}, {8, 8}, {8, 2}, {2, 8}};
    // This ring winds round 50 left of x = 10, 100 to the right of it and 25 below y = 0, together
    // 175. The part from (10,0) to (15,5) is wound twice but counts once, which is why the signed
    // area would be 200.
    const Point2DArray looped{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, -5}, {15, -5}, {15, 5}, {0, 5}};
    std::vector<int> errors;
    const Point2DArrayArray united =
        Point2DArray::Combine(Point2DArrayArray{q, bowTie, looped}, nullptr, &errors);
    EXPECT_TRUE(errors.empty());
    // The bow tie lies inside the square and adds nothing. The looped ring shares the 10 × 5 strip
    // with the square, hence the 50 taken off.
    EXPECT_NEAR(TotalArea(united), 100.0 + 175.0 - 50.0, 1e-9);
    const Point2DArrayArray opened = Point2DArray::Opening(q, Point2DArrayArray{bowTie}, &errors);
    EXPECT_NEAR(TotalArea(opened), 100.0 - 18.0, 1e-9);
    const Point2DArrayArray pieces =
        Point2DArray::Opening(looped, Point2DArrayArray{Rect(1, 1, 2, 2)}, &errors);
    EXPECT_NEAR(TotalArea(pieces), 175.0 - 1.0, 1e-9);
    const Point2DArrayArray clipped = Point2DArray::Cliping(q, looped, &errors);
    // This is the same shared strip of 50 that the union had to count once.
    EXPECT_NEAR(TotalArea(clipped), 50.0, 1e-9);
    EXPECT_TRUE(errors.empty());
}

TEST(Point2DArrayRegionInput, SpikesAreTakenOutFirst) {
    // The square with a spike out of its right edge, and one into its top.
    const Point2DArray spiked{{0, 0},   {10, 0}, {10, 5}, {30, 5}, {10, 5},
                              {10, 10}, {5, 10}, {5, 4},  {5, 10}, {0, 10}};
    std::vector<int> errors;
    const Point2DArrayArray united =
        Point2DArray::Combine(Point2DArrayArray{spiked, Rect(8, 2, 14, 8)}, nullptr, &errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(united.Count(), 1);
    // The rectangle has an area of 36 and shares 2 × 6 = 12 with the square, so it adds 24. The
    // spikes enclose nothing and must neither add area nor split the outline.
    EXPECT_DOUBLE_EQ(united[0].GetArea(), 100.0 + 24.0);
    const Point2DArrayArray opened =
        Point2DArray::Opening(spiked, Point2DArrayArray{Rect(2, 2, 4, 4)}, &errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(opened.Count(), 1);
    EXPECT_DOUBLE_EQ(opened[0].GetArea(), 96.0);
}

// Unions the fuzz target found losing an input or covering too little: inputs that
// share many vertices, whose crossings the walk cannot use. They are traced from the
// winding numbers instead: nothing is reported, covered twice or lost.
TEST(Point2DArrayRegionInput, UnionsOfInputsSharingVerticesAreProduced) {
    const Point2DArrayArray cases[] = {
        {Point2DArray{
             {11000, 15000}, {15000, 2000}, {9000, 9000}, {4000, 3000}, {0, 0}, {9000, 13000}, {3000, 13000}},
         Point2DArray{{3000, 13000},
                      {9000, 9000},
                      {9000, 13000},
                      {11000, 15000},
                      {15000, 9000},
                      {15000, 2000},
                      {0, 0},
                      {4000, 3000}},
         Rect(4000, 2000, 15000, 3000)},
        {Point2DArray{{4, 9}, {15, 15}, {2, 2}, {12, 9}, {3, 2}, {13, 7}, {0, 0}}, Rect(11, 9, 12, 11),
         Point2DArray{{0, 0}, {12, 2}, {15, 15}, {12, 5}, {12, 9}, {6, 6}, {5, 2}},
         Point2DArray{{5, 11}, {15, 13}, {10, 10}, {9, 6}, {15, 2}, {6, 2}}},
    };
    for (const Point2DArrayArray& inputs : cases) {
        std::map<int, Point2DArrayArray> holes;
        std::vector<int> errors;
        const Point2DArrayArray united = Point2DArray::Combine(inputs, &holes, &errors);
        EXPECT_TRUE(errors.empty());
        // Holes are appended to the outlines so that one winding number answers for both, 0 inside
        // a hole.
        std::vector<Point2DArray> rings(united.begin(), united.end());
        double area = 0.0;
        for (const Point2DArray& outline : united) {
            area += outline.GetArea();
        }
        for (const auto& [index, list] : holes) {
            rings.insert(rings.end(), list.begin(), list.end());
            for (const Point2DArray& hole : list) {
                area -= hole.GetArea();
            }
        }
        const double expected = UnionAreaOracle(std::vector<Point2DArray>(inputs.begin(), inputs.end()));
        // The tolerance is relative because the first case has coordinates in the thousands and
        // the second none above 15.
        EXPECT_NEAR(area, expected, 1e-9 * expected);
        // The first input's box is enough, since in both cases it contains the other inputs.
        const Point2D lo = inputs[0].Minimum();
        const Point2D hi = inputs[0].Maximum();
        for (int i = 1; i < 40; ++i) {
            for (int j = 1; j < 40; ++j) {
                // The offsets keep samples off the vertex coordinates: for a box from 0 to 15 the
                // first x is 15 × 1.123 / 40, about 0.42. The last factor, 39.377 / 40, is still
                // inside the box.
                const Point2D p(lo.X + (hi.X - lo.X) * (i + 0.123) / 40,
                                lo.Y + (hi.Y - lo.Y) * (j + 0.377) / 40);
                const int w = Winding(std::span<const Point2DArray>(rings), p);
                const bool inside = std::any_of(inputs.begin(), inputs.end(),
                                                [p](const Point2DArray& r) { return Winding(r, p) != 0; });
                EXPECT_EQ(w, inside ? 1 : 0) << p.X << " " << p.Y;
            }
        }
    }
}

// Teeth 250 wide at a 500 pitch, 10000 tall, on a base 100 high.
Point2DArray VerticalComb(int teeth) {
    Point2DArray comb{{0, 0}, {(teeth - 1) * 500.0 + 250, 0}};
    // Runs from right to left along the top so that the ring is counter-clockwise. Each step draws
    // one tooth and the gap to its left; tooth 0 has no such gap and is closed after the loop.
    // With one tooth the loop is skipped and a plain rectangle remains.
    for (int k = teeth - 1; k >= 1; --k) {
        comb.Add(Point2D(k * 500.0 + 250, 10100));
        comb.Add(Point2D(k * 500.0, 10100));
        comb.Add(Point2D(k * 500.0, 100));
        comb.Add(Point2D((k - 1) * 500.0 + 250, 100));
    }
    comb.Add(Point2D(250, 10100));
    comb.Add(Point2D(0, 10100));
    return comb;
}

// Teeth 225 high at a 450 pitch, 9000 long, on a spine 100 wide left of the other comb.
Point2DArray HorizontalComb(int teeth) {
    Point2DArray comb{{-200, 300}};
    for (int k = 0; k < teeth; ++k) {
        const double y = 300 + 450.0 * k;
        comb.Add(Point2D(8900, y));
        comb.Add(Point2D(8900, y + 225));
        // Only a tooth with another above it needs the gap back to the spine at x = -100. The last
        // one goes straight to the outer side at -200.
        if (k + 1 < teeth) {
            comb.Add(Point2D(-100, y + 225));
            comb.Add(Point2D(-100, y + 450));
        }
    }
    comb.Add(Point2D(-200, 300 + 450.0 * (teeth - 1) + 225));
    return comb;
}

// Every tooth of one comb crosses every tooth of the other that reaches it: some
// teeth² pieces, beyond the bound on pieces the cutting once had.
TEST(Point2DArrayRegionInput, InterleavedCombsAreNotDeclined) {
    for (const int teeth : {19, 20, 30}) {
        SCOPED_TRACE(teeth);
        const Point2DArray a = VerticalComb(teeth);
        const Point2DArray b = HorizontalComb(teeth);
        std::vector<int> errors;
        const Point2DArrayArray clipped = Point2DArray::Cliping(a, b, &errors);
        const Point2DArrayArray opened = Point2DArray::Opening(a, Point2DArrayArray{b}, &errors);
        EXPECT_TRUE(errors.empty());
        int across = 0; // the vertical teeth the horizontal ones cross whole
        // With 19 or more teeth this gives 18: tooth 17 ends at 8750, and tooth 18 would start at
        // 9000, beyond the reach of 8900. No tooth is crossed in part.
        for (int k = 0; k < teeth && k * 500 + 250 <= 8900; ++k) {
            ++across;
        }
        int up = 0; // the horizontal teeth below the top of the vertical ones
        // Gives 19, 20 and 22 for the three sizes. Tooth 21 ends at 9975 and tooth 22 starts at
        // 10200, above the top at 10100, so again none is cut in part.
        for (int k = 0; k < teeth && 300 + 450 * k + 225 <= 10100; ++k) {
            ++up;
        }
        // Each crossing is a separate 250 × 225 piece: 18 × 19 = 342, 18 × 20 = 360 and 18 × 22 =
        // 396. The lowest horizontal tooth starts at 300, above the base, so no pieces are joined
        // through it.
        EXPECT_EQ(clipped.Count(), across * up);
        // What is clipped out and what is left after the opening must together make up the whole
        // comb.
        EXPECT_NEAR(TotalArea(clipped) + TotalArea(opened), a.GetArea(), 1e-6);
        std::map<int, Point2DArrayArray> holes;
        const Point2DArrayArray united = Point2DArray::Combine(Point2DArrayArray{a, b}, &holes, &errors);
        EXPECT_TRUE(errors.empty());
        double unionArea = TotalArea(united);
        for (const auto& [index, rings] : holes) {
            // The crossing teeth enclose the gaps between them, and those holes are not part of
            // the union.
            unionArea -= TotalArea(rings);
        }
        // Union plus intersection equals the sum of both areas, which checks Combine against
        // Cliping without a separate expected value.
        EXPECT_NEAR(unionArea + TotalArea(clipped), a.GetArea() + b.GetArea(), 1e-6);
    }
}

} // namespace
} // namespace Ostrel::Math
