#include "ostrel/math/core/ScalarRanges.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using Ostrel::Math::ScalarRange;
using Ostrel::Math::ScalarRanges;

namespace {

ScalarRanges Make(std::initializer_list<ScalarRange> entries) {
    ScalarRanges list;
    for (const ScalarRange& e : entries) {
        list.Add(e);
    }
    return list;
}

std::vector<ScalarRange> Entries(const ScalarRanges& list) {
    return {list.begin(), list.end()};
}

} // namespace

TEST(ScalarRanges, ListOperations) {
    ScalarRanges list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(5, 2); // kept as given
    list.Add(ScalarRange(0, 1));
    list.Insert(0, ScalarRange(7, 8));
    list.Insert(3, ScalarRange(9, 9));
    EXPECT_EQ(Entries(list), (std::vector<ScalarRange>{{7, 8}, {5, 2}, {0, 1}, {9, 9}}));
    list.RemoveAt(1);
    list[0].Max = 8.5;
    EXPECT_EQ(Entries(list), (std::vector<ScalarRange>{{7, 8.5}, {0, 1}, {9, 9}}));
    list.Sort();
    EXPECT_EQ(Entries(list), (std::vector<ScalarRange>{{0, 1}, {7, 8.5}, {9, 9}}));

    for (const int bad : {-1, 3}) {
        EXPECT_THROW((void)list[bad], System::ArgumentOutOfRangeException);
        EXPECT_THROW(list.RemoveAt(bad), System::ArgumentOutOfRangeException);
    }
    EXPECT_THROW(list.Insert(4, ScalarRange()), System::ArgumentOutOfRangeException);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ScalarRanges, CopiesAreDeep) {
    ScalarRanges list = Make({{0, 1}});
    ScalarRanges copy = list;
    ScalarRanges clone = list.Clone();
    list[0].Min = -5;
    list.Add(3, 4);
    EXPECT_EQ(Entries(copy), (std::vector<ScalarRange>{{0, 1}}));
    EXPECT_EQ(clone, copy);
}

TEST(ScalarRanges, NormalizeSortsDropsEmptiesAndMerges) {
    struct Case {
        std::vector<ScalarRange> input;
        std::vector<ScalarRange> expected;
    };
    const Case cases[] = {
        {{{5, 8}, {0, 3}, {2, 6}, {9, 9.0005}, {12, 15}}, {{0, 8}, {12, 15}}},
        {{{4, 4}}, {{4, 4}}},                     // a lone empty interval stays
        {{{0, 5}, {10, 10}}, {{0, 5}, {10, 10}}}, // so does an empty one that ends up last
        {{{10, 10}, {0, 5}, {20, 30}}, {{0, 5}, {20, 30}}},
        {{{0, 1}, {1.0005, 2}, {2.0009, 3}}, {{0, 3}}}, // neighbours within 0.001 merge
        {{{0, 1}, {1.002, 2}}, {{0, 1}, {1.002, 2}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ScalarRanges list;
        for (const ScalarRange& e : c.input) {
            list.Add(e);
        }
        list.Normalize();
        EXPECT_EQ(Entries(list), c.expected);
    }
}

TEST(ScalarRanges, RemoveRangeAreaCutsStretchesOut) {
    struct Case {
        std::vector<ScalarRange> input;
        ScalarRange cut;
        std::vector<ScalarRange> expected;
    };
    const Case cases[] = {
        {{{0, 10}}, {3, 5}, {{0, 3}, {5, 10}}},
        {{{0, 10}}, {-1, 4}, {{4, 10}}},
        {{{0, 10}}, {8, 12}, {{0, 8}}},
        {{{0, 10}}, {-5, 20}, {}},
        {{{0, 10}}, {5, 5}, {{0, 10}}},
        {{{5, 8}, {3, 6}}, {6, 6}, {{3, 8}}}, // an empty cut still normalises
        {{{0, 20}}, {10, 3}, {{0, 3}, {10, 20}}},
        {{{0, 10}, {20, 30}}, {5, 25}, {{0, 5}, {25, 30}}},
        {{{0, 10}, {20, 30}, {40, 50}}, {15, 35}, {{0, 10}, {40, 50}}},
        {{{0, 10}}, {5, 10}, {{0, 5}}},         // the split leaves an empty back piece, removed
        {{{0, 10}}, {0, 0.001}, {{0.001, 10}}}, // a cut exactly 0.001 wide ends
    };
    for (const Case& c : cases) {
        ScalarRanges list;
        for (const ScalarRange& e : c.input) {
            list.Add(e);
        }
        list.RemoveRangeArea(c.cut);
        EXPECT_EQ(Entries(list), c.expected) << c.cut.Min << ", " << c.cut.Max;

        ScalarRanges viaEnds;
        for (const ScalarRange& e : c.input) {
            viaEnds.Add(e);
        }
        viaEnds.RemoveRangeArea(c.cut.Min, c.cut.Max);
        EXPECT_EQ(viaEnds, list);
    }
}
