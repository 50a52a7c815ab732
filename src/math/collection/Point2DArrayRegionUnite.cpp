// Point2DArray region operations: openings that fail because they touch or
// overlap other openings (nested openings sharing vertices, openings along one
// another's sides) are united with those openings, and the union is cut instead.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/collection/Point2DArrayArray.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

// The margin by which boxes of rings that touch may miss each other: the
// tolerance of the operations.
constexpr double Margin = 0.001;

struct Box {
    Point2D Min;
    Point2D Max;
};

bool BoxesMeet(const Box& a, const Box& b) {
    return a.Min.X <= b.Max.X + Margin && b.Min.X <= a.Max.X + Margin && a.Min.Y <= b.Max.Y + Margin &&
           b.Min.Y <= a.Max.Y + Margin;
}

// Whether the union of the two rings is one outline without holes and reports
// nothing: they touch or overlap, and their union is a ring an opening can be.
bool UniteIntoOne(const Point2DArrayArray& rings, Point2DArray* united) {
    std::map<int, Point2DArrayArray> holes;
    std::vector<int> errors;
    Point2DArrayArray result = Point2DArray::Combine(rings, &holes, &errors);
    if (result.Count() != 1 || !errors.empty() || !holes.empty()) {
        return false;
    }
    if (united != nullptr) {
        *united = std::move(result[0]);
    }
    return true;
}

} // namespace

std::optional<UnitedCutters> UniteTouchingCutters(std::span<const Point2DArray> cutters,
                                                  const std::vector<bool>& failed,
                                                  const std::vector<bool>& usable) {
    const std::size_t count = cutters.size();
    std::vector<Box> boxes(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (usable[k]) {
            boxes[k] = {cutters[k].Minimum(), cutters[k].Maximum()};
        }
    }
    // Groups grow from each failed cutter over the cutters it touches, and theirs.
    std::vector<int> group(count, -1);
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t k = 0; k < count; ++k) {
        if (!failed[k] || !usable[k] || group[k] >= 0) {
            continue;
        }
        std::vector<std::size_t> members{k};
        group[k] = static_cast<int>(groups.size());
        std::deque<std::size_t> todo{k};
        while (!todo.empty()) {
            const std::size_t g = todo.front();
            todo.pop_front();
            for (std::size_t m = 0; m < count; ++m) {
                if (group[m] >= 0 || !usable[m] || !BoxesMeet(boxes[g], boxes[m]) ||
                    !UniteIntoOne(Point2DArrayArray{cutters[g], cutters[m]}, nullptr)) {
                    continue;
                }
                group[m] = group[k];
                members.push_back(m);
                todo.push_back(m);
            }
        }
        if (members.size() == 1) {
            group[k] = -2; // alone: nothing to unite it with
            continue;
        }
        std::sort(members.begin(), members.end());
        groups.push_back(std::move(members));
    }
    // Each group becomes its union, in the place of its first member.
    UnitedCutters united;
    united.NewIndex.assign(count, 0);
    std::vector<bool> replaced(groups.size(), false);
    for (std::size_t k = 0; k < count; ++k) {
        const int g = group[k];
        if (g < 0) {
            united.NewIndex[k] = static_cast<int>(united.Cutters.size());
            united.Cutters.push_back(cutters[k]);
            continue;
        }
        const std::vector<std::size_t>& members = groups[static_cast<std::size_t>(g)];
        if (members.front() != k) {
            united.NewIndex[k] = united.NewIndex[members.front()];
            continue;
        }
        Point2DArrayArray rings;
        for (const std::size_t m : members) {
            rings.Add(cutters[m]);
        }
        Point2DArray ring;
        if (!UniteIntoOne(rings, &ring)) {
            // The group together encloses something, or its union reports a
            // failure: its members stay as they are.
            for (const std::size_t m : members) {
                group[m] = -2;
            }
            united.NewIndex[k] = static_cast<int>(united.Cutters.size());
            united.Cutters.push_back(cutters[k]);
            continue;
        }
        replaced[static_cast<std::size_t>(g)] = true;
        united.NewIndex[k] = static_cast<int>(united.Cutters.size());
        united.Cutters.push_back(std::move(ring));
    }
    if (std::find(replaced.begin(), replaced.end(), true) == replaced.end()) {
        return std::nullopt;
    }
    return united;
}

} // namespace Ostrel::Math::detail
