// Point2DArrayArray: the list of plan polygons.
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "ostrel/math/core/Calc.h"

#include "PointArrayInternal.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Ostrel::Math {

Point2DArrayArray::Point2DArrayArray(std::vector<Point2DArray> source) : pointsList(std::move(source)) {}

Point2DArrayArray::Point2DArrayArray(std::initializer_list<Point2DArray> source) : pointsList(source) {}

Point2DArrayArray Point2DArrayArray::Clone() const {
    return *this;
}

void Point2DArrayArray::Copy(const Point2DArrayArray& source) {
    if (&source == this) {
        return; // copying a list onto itself leaves it as it is
    }
    pointsList = source.pointsList;
}

int Point2DArrayArray::Count() const {
    return detail::SizeToInt(pointsList.size());
}

Point2DArray& Point2DArrayArray::operator[](int index) {
    return pointsList[detail::CheckedIndex(index, pointsList.size())];
}

const Point2DArray& Point2DArrayArray::operator[](int index) const {
    return pointsList[detail::CheckedIndex(index, pointsList.size())];
}

void Point2DArrayArray::Add(Point2DArray ar) {
    pointsList.push_back(std::move(ar));
}

void Point2DArrayArray::Add(std::span<const Point2DArray> arArray) {
    detail::InsertRange(pointsList, pointsList.size(), arArray);
}

void Point2DArrayArray::Add(const Point2DArrayArray& arArray) {
    Add(std::span<const Point2DArray>(arArray.pointsList));
}

void Point2DArrayArray::Insert(int index, Point2DArray ar) {
    const std::size_t at = detail::CheckedIndex(index, pointsList.size() + 1);
    pointsList.insert(pointsList.begin() + static_cast<std::ptrdiff_t>(at), std::move(ar));
}

void Point2DArrayArray::Insert(int index, std::span<const Point2DArray> arArray) {
    detail::InsertRange(pointsList, detail::CheckedIndex(index, pointsList.size() + 1), arArray);
}

void Point2DArrayArray::Insert(int index, const Point2DArrayArray& arArray) {
    Insert(index, std::span<const Point2DArray>(arArray.pointsList));
}

void Point2DArrayArray::RemoveAt(int index) {
    const std::size_t at = detail::CheckedIndex(index, pointsList.size());
    pointsList.erase(pointsList.begin() + static_cast<std::ptrdiff_t>(at));
}

void Point2DArrayArray::Clear() {
    pointsList.clear();
}

bool Point2DArrayArray::Contains(const Point2DArray& ar) const {
    return std::any_of(pointsList.begin(), pointsList.end(),
                       [&ar](const Point2DArray& polygon) { return polygon.IsNear(ar, Calc::Epsilon); });
}

std::vector<Point2DArray> Point2DArrayArray::ToArray() const {
    return pointsList;
}

std::vector<Point2DArray> Point2DArrayArray::ToList() const {
    return pointsList;
}

} // namespace Ostrel::Math
