#include "RegionFixtures.h"
#include "TriangulationCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

double SignedArea(const Point2DArray& r) {
    double s = 0.0;
    const int n = r.Count();
    for (int i = 0; i < n; ++i) {
        s += r[i].X * r[(i + 1) % n].Y - r[(i + 1) % n].X * r[i].Y;
    }
    return s / 2.0;
}

bool InsideOrOn(const Point2DArray& polygon, Point2D p) {
    const auto r = static_cast<unsigned>(polygon.Spatial(p));
    return (r & static_cast<unsigned>(SpatialResult::InSide)) != 0 ||
           (r & static_cast<unsigned>(SpatialResult::OnLine)) != 0;
}

// Every result is a real counter-clockwise outline: at least 3 points and an area.
void ExpectOutlines(const Point2DArrayArray& result) {
    for (const Point2DArray& r : result) {
        EXPECT_GE(r.Count(), 3);
        EXPECT_GT(SignedArea(r), 1e-6);
    }
}

// Sample points off the integer and half-integer lines of the fixtures.
std::vector<Point2D> SamplePoints(Point2D min, Point2D max) {
    std::vector<Point2D> points;
    const double step = std::max(max.X - min.X, max.Y - min.Y) / 23.0;
    for (double x = min.X + 0.37 * step; x < max.X; x += step) {
        for (double y = min.Y + 0.41 * step; y < max.Y; y += step) {
            points.emplace_back(x, y);
        }
    }
    return points;
}

bool IsSimpleCounterClockwise(const Point2DArray& ring) {
    return ring.Count() >= 3 && ring.CheckClockwise() == 1;
}

// The area of the points a ring winds round, at most (a second turn counted again), not
// its signed area (0 for a bow tie).
double RegionArea(const Point2DArray& ring) {
    double area = 0.0;
    for (const Point2DArray& loop : ring.DivideTwist(true, nullptr)) {
        area += std::abs(SignedArea(loop));
    }
    return area;
}

TEST(Point2DArrayRegionFixtures, OpeningKeepsItsInvariants) {
    for (const RegionFixture& f : HostileRegionFixtures()) {
        SCOPED_TRACE(f.Name);
        std::vector<int> errors;
        const Point2DArrayArray result =
            Point2DArray::Opening(f.Subject, Point2DArrayArray(f.Cutters), &errors);
        for (const int e : errors) {
            EXPECT_TRUE(e >= 0 && e < static_cast<int>(f.Cutters.size()));
        }
        if (f.Subject.Count() < 3) {
            ASSERT_EQ(result.Count(), 1);
            EXPECT_EQ(result[0], f.Subject);
            continue;
        }
        // A self-crossing subject is cut as the points it winds round.
        const bool simple =
            IsSimpleCounterClockwise(f.Subject) || IsSimpleCounterClockwise(Reversed(f.Subject));
        ExpectOutlines(result);
        double area = 0.0;
        for (const Point2DArray& piece : result) {
            ExpectCoveredExactly(piece, f.Name); // the path a host takes to draw the piece
            area += SignedArea(piece);
            for (const Point2D v : piece) {
                EXPECT_TRUE(InsideOrOn(f.Subject, v)) << v.X << " " << v.Y;
            }
        }
        EXPECT_LE(area, (simple ? std::abs(SignedArea(f.Subject)) : RegionArea(f.Subject)) + 1e-6);
        // No region is covered twice, nothing outside the subject or inside an
        // applied opening is kept, and without errors nothing else is lost.
        for (const Point2D p : SamplePoints(f.Subject.Minimum(), f.Subject.Maximum())) {
            const int w = Winding(std::span<const Point2DArray>(result.begin(), result.end()), p);
            EXPECT_TRUE(w == 0 || w == 1) << p.X << " " << p.Y;
            bool inApplied = false;
            bool inAny = false;
            for (std::size_t k = 0; k < f.Cutters.size(); ++k) {
                const bool in = f.Cutters[k].Count() >= 3 && Winding(f.Cutters[k], p) != 0;
                inAny = inAny || in;
                inApplied = inApplied || (in && std::find(errors.begin(), errors.end(),
                                                          static_cast<int>(k)) == errors.end());
            }
            const bool inSubject = Winding(f.Subject, p) != 0;
            if (w == 1) {
                EXPECT_TRUE(inSubject && !inApplied) << p.X << " " << p.Y;
            }
            if (inSubject && !inAny) {
                EXPECT_EQ(w, 1) << p.X << " " << p.Y;
            }
        }
    }
}

TEST(Point2DArrayRegionFixtures, ClipingKeepsItsInvariants) {
    for (const RegionFixture& f : HostileRegionFixtures()) {
        for (const Point2DArray& clip : f.Cutters) {
            SCOPED_TRACE(f.Name);
            std::vector<int> errors;
            const Point2DArrayArray result = Point2DArray::Cliping(f.Subject, clip, &errors);
            if (f.Subject.Count() < 3) {
                EXPECT_FALSE(errors.empty());
                continue;
            }
            ExpectOutlines(result);
            for (const Point2DArray& piece : result) {
                for (const Point2D v : piece) {
                    EXPECT_TRUE(InsideOrOn(f.Subject, v));
                    if (errors.empty()) {
                        EXPECT_TRUE(InsideOrOn(clip, v));
                    }
                }
            }
        }
    }
}

TEST(Point2DArrayRegionFixtures, InPlaceOpeningNeverLosesArea) {
    for (const RegionFixture& f : HostileRegionFixtures()) {
        SCOPED_TRACE(f.Name);
        Point2DArray subject = f.Subject;
        const std::vector<int> notApplied = subject.Opening(Point2DArrayArray(f.Cutters));
        EXPECT_TRUE(std::is_sorted(notApplied.begin(), notApplied.end()));
        if (notApplied.size() == f.Cutters.size()) {
            EXPECT_EQ(subject, f.Subject);
            continue;
        }
        EXPECT_GT(SignedArea(subject), 0.0);
        double cut = 0.0;
        for (std::size_t k = 0; k < f.Cutters.size(); ++k) {
            if (std::find(notApplied.begin(), notApplied.end(), static_cast<int>(k)) == notApplied.end()) {
                cut += RegionArea(f.Cutters[k]);
            }
        }
        EXPECT_GE(SignedArea(subject), std::abs(SignedArea(f.Subject)) - cut - 1e-6);
    }
}

// The union of the inputs, outlines with their holes, covers every sample point
// inside some input exactly once and nothing else.
void ExpectUnionCovers(const std::vector<Point2DArray>& inputs, const Point2DArrayArray& outlines,
                       const std::map<int, Point2DArrayArray>& openings, std::span<const Point2D> samples) {
    std::vector<Point2DArray> rings(outlines.begin(), outlines.end());
    for (const auto& [index, holes] : openings) {
        EXPECT_TRUE(index >= 0 && index < outlines.Count());
        for (const Point2DArray& h : holes) {
            EXPECT_LT(SignedArea(h), 0.0);
            rings.push_back(h);
        }
    }
    for (const Point2D p : samples) {
        const bool inside = std::any_of(inputs.begin(), inputs.end(), [p](const Point2DArray& r) {
            return r.Count() >= 3 && Winding(r, p) != 0;
        });
        ASSERT_EQ(Winding(rings, p), inside ? 1 : 0) << p.X << " " << p.Y;
    }
}

TEST(Point2DArrayRegionFixtures, CombineCoversTheInputsOnce) {
    for (const RegionFixture& f : HostileRegionFixtures()) {
        if (!IsSimpleCounterClockwise(f.Subject) && !IsSimpleCounterClockwise(Reversed(f.Subject))) {
            continue;
        }
        SCOPED_TRACE(f.Name);
        std::vector<Point2DArray> inputs{f.Subject};
        for (const Point2DArray& c : f.Cutters) {
            if (c.Count() >= 3 && (IsSimpleCounterClockwise(c) || IsSimpleCounterClockwise(Reversed(c)))) {
                inputs.push_back(c);
            }
        }
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray result = Point2DArray::Combine(Point2DArrayArray(inputs), &openings);
        ExpectOutlines(result);
        Point2D min = f.Subject.Minimum();
        Point2D max = f.Subject.Maximum();
        for (const Point2DArray& c : inputs) {
            min.Minimize(c.Minimum());
            max.Maximize(c.Maximum());
        }
        ExpectUnionCovers(inputs, result, openings, SamplePoints(min - Point2D(1, 1), max + Point2D(1, 1)));
    }
}

TEST(Point2DArrayRegionFixtures, HardUnions) {
    for (const UnionFixture& f : UnionFixtures()) {
        SCOPED_TRACE(f.Name);
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray result = Point2DArray::Combine(Point2DArrayArray(f.Inputs), &openings);
        ExpectOutlines(result);
        EXPECT_EQ(result.Count(), f.Outlines);
        int holes = 0;
        for (const auto& entry : openings) {
            holes += entry.second.Count();
        }
        EXPECT_EQ(holes, f.Holes);
        Point2D min = f.Inputs.front().Minimum();
        Point2D max = f.Inputs.front().Maximum();
        for (const Point2DArray& c : f.Inputs) {
            min.Minimize(c.Minimum());
            max.Maximize(c.Maximum());
        }
        ExpectUnionCovers(f.Inputs, result, openings, SamplePoints(min - Point2D(1, 1), max + Point2D(1, 1)));
    }
}

// Grid cell centres: exact samples for rectangles on the integer grid.
std::vector<Point2D> CellCentres(int size) {
    std::vector<Point2D> centres;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            centres.emplace_back(x + 0.5, y + 0.5);
        }
    }
    return centres;
}

TEST(Point2DArrayRegionFixtures, RandomGridUnions) {
    RegionRandom random(20261222);
    const std::vector<Point2D> centres = CellCentres(8);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<Point2DArray> inputs;
        const int count = 2 + random.Next(4);
        const int size = 4 + 2 * (trial % 3);
        for (int i = 0; i < count; ++i) {
            inputs.push_back(random.GridRect(size));
        }
        SCOPED_TRACE(trial);
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray result = Point2DArray::Combine(Point2DArrayArray(inputs), &openings);
        ExpectOutlines(result);
        ExpectUnionCovers(inputs, result, openings, centres);
    }
}

// The result of cutting `cutters` out of `subject` against the cells of the grid:
// the cells inside the subject and no cutter are covered once, the others not at
// all; where a cutter was reported, its cells may stay covered.
void ExpectOpeningCells(const Point2DArray& subject, const std::vector<Point2DArray>& cutters,
                        const std::vector<int>& errors, const Point2DArrayArray& result,
                        const std::vector<Point2D>& centres) {
    ExpectOutlines(result);
    for (const Point2DArray& piece : result) {
        ExpectCoveredExactly(piece, "piece");
    }
    for (const Point2D p : centres) {
        const int w = Winding(std::span<const Point2DArray>(result.begin(), result.end()), p);
        bool inApplied = false;
        bool inAny = false;
        for (std::size_t k = 0; k < cutters.size(); ++k) {
            const bool in = InRect(cutters[k], p);
            inAny = inAny || in;
            inApplied = inApplied ||
                        (in && std::find(errors.begin(), errors.end(), static_cast<int>(k)) == errors.end());
        }
        const bool expected = InRect(subject, p) && !inAny;
        ASSERT_TRUE(w == 0 || w == 1) << p.X << " " << p.Y;
        if (errors.empty()) {
            ASSERT_EQ(w, expected ? 1 : 0) << p.X << " " << p.Y;
        } else {
            ASSERT_TRUE(w == 0 || (InRect(subject, p) && !inApplied)) << p.X << " " << p.Y;
            ASSERT_TRUE(!expected || w == 1) << p.X << " " << p.Y;
        }
    }
}

TEST(Point2DArrayRegionFixtures, RandomGridOpenings) {
    RegionRandom random(7);
    const std::vector<Point2D> centres = CellCentres(10);
    const Point2DArray subject = Rect(1, 1, 9, 9);
    for (int trial = 0; trial < 600; ++trial) {
        std::vector<Point2DArray> cutters;
        const int count = 1 + random.Next(4);
        for (int i = 0; i < count; ++i) {
            cutters.push_back(random.GridRect(10));
        }
        SCOPED_TRACE(trial);
        std::vector<int> errors;
        const Point2DArrayArray result = Point2DArray::Opening(subject, Point2DArrayArray(cutters), &errors);
        ExpectOpeningCells(subject, cutters, errors, result, centres);
    }
}

// Many small openings in a long wall: holes joined one after another, notches
// cut into a keyhole outline, openings touching, overlapping and repeating the
// ones before, so that later cutters meet pieces changed many times over.
TEST(Point2DArrayRegionFixtures, RandomGridManyOpenings) {
    RegionRandom random(31);
    std::vector<Point2D> centres;
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 8; ++y) {
            centres.emplace_back(x + 0.5, y + 0.5);
        }
    }
    const Point2DArray subject = Rect(0, 1, 40, 7);
    for (int trial = 0; trial < 150; ++trial) {
        std::vector<Point2DArray> cutters;
        const int count = 10 + random.Next(25);
        for (int i = 0; i < count; ++i) {
            const int x = random.Next(39);
            const int y = random.Next(7);
            cutters.push_back(Rect(x, y, x + 1 + random.Next(3), y + 1 + random.Next(2)));
        }
        SCOPED_TRACE(trial);
        std::vector<int> errors;
        const Point2DArrayArray result = Point2DArray::Opening(subject, Point2DArrayArray(cutters), &errors);
        ExpectOpeningCells(subject, cutters, errors, result, centres);
    }
}

// Random polygons on a coarse grid: repeated and collinear vertices, spikes and
// self-crossings are common. Whatever comes in, every result is a real
// counter-clockwise outline (holes clockwise) and every reported index exists.
TEST(Point2DArrayRegionFixtures, RandomHostilePolygons) {
    RegionRandom random(99);
    const auto polygon = [&random]() {
        Point2DArray p;
        const int n = 3 + random.Next(6);
        for (int i = 0; i < n; ++i) {
            p.Add(Point2D(random.Next(5), random.Next(5)));
        }
        return p;
    };
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE(trial);
        const Point2DArray subject = polygon();
        std::vector<Point2DArray> cutters;
        const int count = 1 + random.Next(3);
        for (int i = 0; i < count; ++i) {
            cutters.push_back(polygon());
        }
        std::vector<int> errors;
        const Point2DArrayArray opened = Point2DArray::Opening(subject, Point2DArrayArray(cutters), &errors);
        const Point2DArrayArray clipped = Point2DArray::Cliping(subject, cutters.front(), &errors);
        for (const int e : errors) {
            ASSERT_TRUE(e >= 0 && e < count);
        }
        if (subject.Count() >= 3 && std::abs(SignedArea(subject)) > 0.0 && subject.CheckClockwise() != 0) {
            ExpectOutlines(opened);
            ExpectOutlines(clipped);
        }
        Point2DArray inPlace = subject;
        for (const int e : inPlace.Opening(Point2DArrayArray(cutters))) {
            ASSERT_TRUE(e >= 0 && e < count);
        }
        std::vector<Point2DArray> inputs = cutters;
        inputs.push_back(subject);
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray united = Point2DArray::Combine(Point2DArrayArray(inputs), &openings);
        ExpectOutlines(united);
        for (const auto& [index, holes] : openings) {
            ASSERT_TRUE(index >= 0 && index < united.Count());
            for (const Point2DArray& h : holes) {
                EXPECT_LT(SignedArea(h), 0.0);
            }
        }
    }
}

} // namespace
} // namespace Ostrel::Math
