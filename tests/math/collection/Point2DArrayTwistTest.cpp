#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "Point2DArrayExpect.h"
#include "TwistInvariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;
using Testing::TwistFault;
using Points = std::vector<Point2D>;

Point2DArray Ring(const Points& points) {
    return Point2DArray(std::span<const Point2D>(points));
}

// Runs every form (revise or not, openings or bridged) and checks the loops against the
// outline's region.
void ExpectSoundInEveryForm(const Point2DArray& outline, int samples = 48) {
    for (const bool revise : {false, true}) {
        SCOPED_TRACE(revise ? "revise" : "as walked");
        const Point2DArrayArray bridged = outline.DivideTwist(revise, nullptr);
        EXPECT_EQ(TwistFault(outline, bridged, nullptr, revise, samples), "");
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray loops = outline.DivideTwist(revise, &openings);
        EXPECT_EQ(TwistFault(outline, loops, &openings, revise, samples), "");
        EXPECT_EQ(bridged.Count(), loops.Count());
        EXPECT_EQ(Testing::TwistAreaFault(bridged, loops, openings), "");
    }
}

TEST(Point2DArrayTwistTest, BowTieSplitsIntoItsTwoTriangles) {
    const Point2DArray bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const Point2DArrayArray loops = bowTie.DivideTwist(false, nullptr);
    ASSERT_EQ(loops.Count(), 2);
    ExpectPoints2DNear(loops[0], {{0, 10}, {0, 0}, {5, 5}});
    ExpectPoints2DNear(loops[1], {{10, 10}, {10, 0}, {5, 5}});
    EXPECT_FALSE(loops[0].IsClockwise());
    EXPECT_TRUE(loops[1].IsClockwise());

    const Point2DArrayArray revised = bowTie.DivideTwist(true, nullptr);
    ASSERT_EQ(revised.Count(), 2);
    ExpectPoints2DNear(revised[1], {{5, 5}, {10, 0}, {10, 10}});
    EXPECT_EQ(bowTie, (Point2DArray{{0, 0}, {10, 10}, {10, 0}, {0, 10}})); // unchanged
}

TEST(Point2DArrayTwistTest, KeyholeHoleIsReturnedOrBridged) {
    const Point2DArray keyhole{{0, 0}, {4, 4}, {4, 6},  {6, 6},   {6, 4},
                               {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::map<int, Point2DArrayArray> openings{{0, Point2DArrayArray{}}, {5, Point2DArrayArray{}}};
    const Point2DArrayArray loops = keyhole.DivideTwist(false, &openings);
    ASSERT_EQ(loops.Count(), 1);
    ExpectPoints2DNear(loops[0], {{10, 0}, {10, 10}, {0, 10}, {0, 0}});
    ASSERT_EQ(openings.size(), 2U); // key 0 overwritten, key 5 left alone
    ASSERT_EQ(openings[0].Count(), 1);
    ExpectPoints2DNear(openings[0][0], {{4, 6}, {6, 6}, {6, 4}, {4, 4}});
    EXPECT_EQ(openings[5].Count(), 0);

    const Point2DArrayArray bridged = keyhole.DivideTwist(true, nullptr);
    ASSERT_EQ(bridged.Count(), 1);
    EXPECT_EQ(bridged[0].GetOpeningBoundaries().Count(), 2);
    ExpectSoundInEveryForm(keyhole);
}

TEST(Point2DArrayTwistTest, SmallAndSimpleOutlinesComeBackAlone) {
    EXPECT_EQ(Point2DArray({{0, 0}, {1, 0}}).DivideTwist(true, nullptr).Count(), 0);
    const Point2DArrayArray triangle = Point2DArray{{0, 0}, {0, 5}, {5, 0}}.DivideTwist(true, nullptr);
    ASSERT_EQ(triangle.Count(), 1);
    ExpectPoints2DNear(triangle[0], {{5, 0}, {0, 5}, {0, 0}});
    // A straight-run vertex and a spike are cleaned away; nothing else changes.
    const Point2DArray square{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 14}, {10, 10}, {0, 10}};
    const Point2DArrayArray loops = square.DivideTwist(false, nullptr);
    ASSERT_EQ(loops.Count(), 1);
    EXPECT_DOUBLE_EQ(loops[0].GetArea(), 100.0);
    EXPECT_EQ(loops[0].Count(), 4);
}

TEST(Point2DArrayTwistTest, NotFiniteGivesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Point2DArray({{0, 0}, {10, 10}, {10, nan}, {0, 10}}).DivideTwist(true, nullptr).Count(), 0);
}

// Every vertex of the trefoil's three lobes meets at the origin: three triangles, none lost.
TEST(Point2DArrayTwistTest, TrefoilThroughOnePointGivesThreeTriangles) {
    const Point2DArray trefoil{{0, 0}, {10, 0}, {8, 6}, {0, 0}, {-5, 9}, {-9, 4}, {0, 0}, {-4, -9}, {3, -9}};
    const Point2DArrayArray loops = trefoil.DivideTwist(true, nullptr);
    ASSERT_EQ(loops.Count(), 3);
    std::vector<double> areas;
    for (const Point2DArray& loop : loops) {
        EXPECT_EQ(loop.Count(), 3);
        areas.push_back(loop.GetArea());
    }
    std::sort(areas.begin(), areas.end());
    EXPECT_DOUBLE_EQ(areas[0], 30.0);
    EXPECT_DOUBLE_EQ(areas[1], 30.5);
    EXPECT_DOUBLE_EQ(areas[2], 31.5);
    ExpectSoundInEveryForm(trefoil);
}

// Nested loops: a hole (winding 0) is a hole, an island inside it and a second turn of the
// same sense are loops of their own.
TEST(Point2DArrayTwistTest, NestingSortsHolesFromIslandsAndSecondTurns) {
    const Point2DArray islandInHole{{0, 0},   {5, 5},  {10, 10}, {20, 10}, {20, 20}, {10, 20},
                                    {10, 10}, {5, 5},  {5, 25},  {25, 25}, {25, 5},  {5, 5},
                                    {0, 0},   {30, 0}, {30, 30}, {0, 30}};
    std::map<int, Point2DArrayArray> openings;
    const Point2DArrayArray loops = islandInHole.DivideTwist(true, &openings);
    ASSERT_EQ(loops.Count(), 2);
    ASSERT_EQ(openings.size(), 1U);
    const int outer = loops[0].GetArea() > loops[1].GetArea() ? 0 : 1;
    EXPECT_DOUBLE_EQ(loops[outer].GetArea(), 900.0);
    EXPECT_DOUBLE_EQ(loops[1 - outer].GetArea(), 100.0);
    ASSERT_EQ(openings[outer].Count(), 1);
    EXPECT_DOUBLE_EQ(openings[outer][0].GetArea(), 400.0);
    ExpectSoundInEveryForm(islandInHole);

    const Point2DArray twice{{0, 0}, {5, 5}, {25, 5}, {25, 25}, {5, 25},
                             {5, 5}, {0, 0}, {30, 0}, {30, 30}, {0, 30}};
    std::map<int, Point2DArrayArray> none;
    EXPECT_EQ(twice.DivideTwist(false, &none).Count(), 2);
    EXPECT_TRUE(none.empty());
    ExpectSoundInEveryForm(twice);
}

// Outlines that cross, touch or run along themselves in the ways a drawn outline does.
TEST(Point2DArrayTwistTest, CorpusLoopsAreSimpleAndCoverTheRegion) {
    const std::vector<Points> corpus{
        // figure eight through a crossing, and one touching at a vertex
        {{0, 0}, {10, 10}, {20, 0}, {20, 10}, {10, 0}, {0, 10}},
        {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}},
        // a vertex touching an edge from inside and from outside
        {{0, 0}, {20, 0}, {20, 20}, {10, 0}, {0, 20}},
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}, {5, -5}, {0, -5}},
        // an outline running back along its own edge, part of the way and the whole way
        {{0, 0}, {20, 0}, {20, 10}, {5, 10}, {5, 0}, {15, 0}, {15, -10}, {0, -10}},
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {-10, 0}, {-10, -10}, {0, -10}},
        // a pentagram (winding 2 inside), a loop crossing itself twice, a double spiral
        {{0, 10}, {5.878, -8.09}, {-9.511, 3.09}, {9.511, 3.09}, {-5.878, -8.09}},
        {{0, 0}, {30, 0}, {30, 30}, {10, 30}, {10, -10}, {20, -10}, {20, 40}, {0, 40}},
        {{0, 0},
         {40, 0},
         {40, 40},
         {0, 40},
         {0, 10},
         {30, 10},
         {30, 30},
         {10, 30},
         {10, 5},
         {35, 5},
         {35, 35},
         {5, 35},
         {5, 0}},
        // three edges through one crossing point
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 5}, {15, 5}, {15, 15}, {-5, 15}},
        // edges walked twice the same way, whose two walks must not change sides
        {{40, 40},
         {0, 0},
         {30, 80},
         {100, 0},
         {100, 100},
         {60, 20},
         {0, 100},
         {40, 40},
         {140, 20},
         {100, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {0, 100}},
        // a hole that touches its outline where a straight-run vertex of the outline was
        {{0, 0},
         {10, 0},
         {0, 10},
         {0, 0},
         {20, 100},
         {90, 10},
         {90, 80},
         {40, 80},
         {40, 40},
         {40, 40},
         {80, 40},
         {20, 20},
         {100, 100},
         {20, 20},
         {100, 20},
         {0, 80}},
        // a run walked twice between crossings computed on different edges
        {{0, 0},
         {20, 10},
         {150, 70},
         {80, 120},
         {80, 20},
         {150, 150},
         {150, 0},
         {0, 0},
         {0, 0},
         {20, 10},
         {0, 0},
         {20, 10},
         {150, 70},
         {80, 120},
         {0, 120}},
        // a hole touching its outline at two vertices, which is joined where they touch
        {{0, 0},
         {90, 10},
         {40, 40},
         {80, 40},
         {30, 30},
         {140, 80},
         {20, 110},
         {100, 100},
         {30, 0},
         {20, 100},
         {100, 100},
         {20, 20},
         {20, 120}},
        // a loop whose test point lies level with a vertex and a horizontal edge of another
        {{40, 80},
         {150, 150},
         {130, 150},
         {150, 0},
         {150, 150},
         {20, 10},
         {120, 110},
         {150, 150},
         {150, 0},
         {0, 0},
         {0, 100},
         {100, 100},
         {100, 0},
         {40, 40},
         {150, 40},
         {0, 100}},
        // a bow tie scaled to plant coordinates
        {{100000, 50000}, {110000, 60000}, {110000, 50000}, {100000, 60000}},
    };
    for (std::size_t k = 0; k < corpus.size(); ++k) {
        SCOPED_TRACE("corpus " + std::to_string(k));
        ExpectSoundInEveryForm(Ring(corpus[k]));
    }
}

// An outline on a 10-unit grid, one cell a byte: x from the low nibble, y from the high.
// Like `ExpectSoundInEveryForm`, but a division may also be refused (empty), the documented
// answer where the loops cannot be sorted out.
void ExpectSoundOrRefusedInEveryForm(const Point2DArray& outline, int samples = 96) {
    for (const bool revise : {false, true}) {
        SCOPED_TRACE(revise ? "revise" : "as walked");
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray loops = outline.DivideTwist(revise, &openings);
        if (loops.Count() > 0) {
            EXPECT_EQ(TwistFault(outline, loops, &openings, revise, samples), "");
        }
        const Point2DArrayArray bridged = outline.DivideTwist(revise, nullptr);
        if (bridged.Count() > 0) {
            EXPECT_EQ(TwistFault(outline, bridged, nullptr, revise, samples), "");
        }
    }
}

Point2DArray GridOutline(const std::vector<int>& cells) {
    Point2DArray outline;
    for (const int cell : cells) {
        outline.Add(Point2D((cell & 15) * 10.0, (cell >> 4) * 10.0));
    }
    return outline;
}

// Stretches walked two and three times between several meeting points: a face closed off
// by another loop's edges lies in a notch of it, not inside it; edges run back along each
// other add nothing and must not join loops across each other.
TEST(Point2DArrayTwistTest, StretchesWalkedSeveralTimesAreDividedSoundly) {
    const std::vector<std::vector<int>> corpus{
        {0xf0, 0xfc, 0xb2, 0x00, 0xf5, 0x44, 0x22, 0xaa, 0x13, 0x00, 0x00,
         0x00, 0x84, 0x07, 0xf8, 0xfc, 0xb2, 0x00, 0xf5, 0x44, 0x01},
        {0x49, 0x11, 0xb4, 0x97, 0xa7, 0x76, 0x22, 0x97, 0xa7, 0x1f, 0x45, 0x94, 0xb6, 0xa7, 0x76, 0x22, 0x97,
         0xa7},
        {0x8e, 0x6a, 0xcc, 0x87, 0x8e, 0x6a, 0xbc, 0x37, 0x06, 0x87, 0x8e, 0x6a, 0xbc, 0x37, 0x06, 0x87,
         0x5e, 0x3a, 0x2f, 0x70, 0x87, 0x8e, 0x4c, 0x8a, 0x87, 0x5e, 0x70, 0x87, 0x8e, 0x4c, 0xfb, 0x54},
    };
    for (std::size_t k = 0; k < corpus.size(); ++k) {
        SCOPED_TRACE("outline " + std::to_string(k));
        ExpectSoundInEveryForm(GridOutline(corpus[k]), 96);
    }
    // Out along a run and back along it: the run bounds nothing.
    const Point2DArray outAndBack{{0, 0},  {10, 0},   {10, 10},  {0, 10}, {0, 0},
                                  {20, 0}, {20, -10}, {10, -10}, {10, 0}};
    ExpectSoundInEveryForm(outAndBack);
}

// Random outlines whose holes touch their outlines at copies of a vertex a little apart:
// the bridged loops touch there, and do not cross.
TEST(Point2DArrayTwistTest, BridgesTouchRatherThanCrossAtNearCopiesOfAVertex) {
    const std::vector<Points> corpus{
        {{34.85684781597184, 10.863117635950131},  {26.722301099122792, 15.536525025977282},
         {5.1360813141866881, 23.959205054647082}, {14.336474724346902, 21.102651496287301},
         {13.161984954716688, 82.821943556286129}, {26.804103571450629, 60.807132431318287},
         {34.261535674376063, 59.344857972773589}, {71.289723155206786, 20.971671805782027},
         {3.5767887548138839, 36.559351027581968}, {88.498090935265452, 73.853796774456157},
         {12.978403281339881, 4.8515798203600715}, {84.418611621440803, 45.711958129865188},
         {6.8306933842158131, 30.744911681807547}, {24.694738348738856, 30.475939979560341},
         {84.089371069277902, 5.7769094736217257}, {99.780056105497266, 69.944276523361793},
         {99.584374234781208, 32.753606339304667}, {91.389274335784606, 81.986628513998767},
         {54.551424532802905, 73.693854903433547}, {92.192765592355329, 38.854106674364182},
         {52.867864396999984, 74.084964484830166}, {32.245597347100116, 13.439524860554483},
         {83.247104189941751, 73.182011943217816}, {31.26526495686867, 84.124351466625342},
         {47.952426593944921, 32.475298687882628}, {84.63077222235863, 36.791432116675097},
         {51.283047222465242, 31.057791418509069}, {55.131139371575735, 48.459833991407997},
         {59.958605634084229, 64.465664296629612}, {78.828503767000797, 15.586296643045836},
         {90.56423660656786, 71.994446442282793}},
        {{38.754252976226908, 5.979073859963437},  {13.798946907493248, 7.8509149890479177},
         {61.493020232581394, 74.303447245164662}, {96.10648459988353, 80.403118375582665},
         {59.440684445282457, 39.187142601172766}, {4.471533943354979, 70.519868217674002},
         {79.461304863575947, 58.797590247071739}, {2.3902201768003648, 25.286481457002157},
         {67.833718929506432, 40.650578411589713}, {72.97008717819412, 59.96502971867136},
         {65.882351239174071, 24.351596928770707}, {37.761188287864833, 18.754964912282627},
         {61.006626213811089, 25.136483333076786}, {41.646938004661692, 23.803627591876904},
         {61.101120050728895, 80.196754615030869}, {57.614588461069516, 31.815873471837037},
         {99.499086969602544, 91.38113890464264},  {71.640840211424702, 43.694595260588592},
         {5.7435944817411944, 63.853573140952037}, {43.757317899822809, 95.105563201446373},
         {36.55122646632968, 60.619919305628009},  {64.072757187104941, 30.364049291394746},
         {58.298800400983893, 75.507514755429654}, {31.448917016956845, 20.274455590015485},
         {51.718582932260524, 37.492313047232955}, {4.9788666289478414, 36.58227894795337},
         {14.40791805493123, 89.837541049550666},  {52.857449829938872, 11.872540890116312},
         {71.723565929517434, 19.493122792312143}, {10.91826507772546, 17.986943710400727},
         {62.743309592562582, 58.684022512082059}, {46.31966122417392, 23.596814401238305},
         {33.441102512746696, 32.705958639023478}, {91.980974558741636, 12.776470283070992},
         {41.916046349508171, 39.079774620371396}, {86.799667838712125, 25.835367312404827},
         {81.355292145592145, 20.745292136097458}},
    };
    for (std::size_t k = 0; k < corpus.size(); ++k) {
        SCOPED_TRACE("outline " + std::to_string(k));
        ExpectSoundInEveryForm(Ring(corpus[k]), 96);
    }
}

// A random outline whose walk passes one crossing twice with nested passes: split there, the
// two loops would cross each other. The division is refused (empty) or sound, never loops
// that cross.
TEST(Point2DArrayTwistTest, ANestedDoublePassIsNeverSplitIntoCrossingLoops) {
    const Point2DArray outline =
        Ring({{6.4423966259725614, 22.892994801794632}, {62.552259921451721, 84.331931906901886},
              {53.732414982674172, 36.369547706609829}, {11.233802703939721, 37.680464602428444},
              {5.6192523610796492, 83.805912798961458}, {35.449389569420411, 35.984046022138543},
              {95.195824990118723, 83.30367836593166},  {96.309258987919435, 39.004518959315057},
              {17.896669977176614, 11.62510940728894},  {57.570329336713165, 29.000036644102188},
              {43.752093047277477, 39.344738765873991}, {44.897129674572042, 97.895851293496634},
              {1.2855368597630483, 66.280788857258671}, {50.963910210788008, 32.237260794912146},
              {81.437909645001483, 34.90458894056907},  {47.93725393563647, 90.981697262547698},
              {35.028423875045632, 82.908184738688334}, {52.379498631509811, 50.692374201809209},
              {54.041326431802105, 33.062199246235345}, {80.337847644146322, 45.199537236660312},
              {27.507575243945386, 77.398292772597472}, {94.1592385413758, 37.189751966031054},
              {62.030290250325805, 83.589228959413603}, {65.840268349726372, 6.5765306635392626},
              {62.492126563223202, 80.370023567369984}, {41.407435917581857, 43.131166975937838},
              {54.894370013707757, 46.637782694661439}, {17.027352560355236, 17.268872226879324},
              {47.671416546182456, 19.258953914759307}, {71.720459647353991, 78.572599321777233},
              {55.654118902689589, 15.920515015316605}, {41.337331128555874, 57.208396272154296},
              {86.272814030406437, 23.524329002180245}, {29.541275045466669, 80.57931827339182},
              {65.224789750490942, 38.944772513131959}, {45.536301728240602, 92.457587563662671},
              {48.683623859987932, 51.821807982573652}});
    ExpectSoundOrRefusedInEveryForm(outline);
}

// A run walked twice the same way, left by one loop into a crossing a few hundredths from two
// others and rejoined further on. A crossing point computed a rounding below the run made one
// walk's direction back along it −π instead of π, the two walks swapped sides there, and a
// loop dipped into the strip another loop bounds below the run, covering a sliver of winding
// 0 (point (91.4, 39.8)).
TEST(Point2DArrayTwistTest, ALoopNeverDipsIntoTheStripAnotherBoundsAlongADoubledRun) {
    const Point2DArray outline = GridOutline({0x0a, 0x44, 0x4f, 0xa0, 0xfd, 0x0f, 0xbf, 0x12, 0x4a, 0xff,
                                              0x28, 0x00, 0x00, 0x01, 0x00, 0x3f, 0x44, 0x4f});
    ExpectSoundInEveryForm(outline, 96);
}

TEST(Point2DArrayTwistTest, RandomSelfCrossingOutlinesAreDividedSoundly) {
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::uniform_int_distribution<int> grid(0, 8);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const int count = 4 + trial % 13;
        Point2DArray outline;
        for (int i = 0; i < count; ++i) {
            // Every other outline on a coarse grid, where contacts at vertices and along
            // edges are common.
            outline.Add(trial % 2 == 0 ? Point2D{coordinate(random), coordinate(random)}
                                       : Point2D{grid(random) * 10.0, grid(random) * 10.0});
        }
        ExpectSoundInEveryForm(outline, 32);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace Ostrel::Math
