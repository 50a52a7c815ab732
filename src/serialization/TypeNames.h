#pragma once

// The name each serializable type carries in an envelope's `type` member.
#include "Layouts.h"

#include <string_view>

namespace Ostrel::Serialization::Detail {

template <class T>
struct NameOf;

template <>
struct NameOf<Math::Point> {
    static constexpr std::string_view Value = "Point";
};
template <>
struct NameOf<Math::Point2D> {
    static constexpr std::string_view Value = "Point2D";
};
template <>
struct NameOf<Math::PointF> {
    static constexpr std::string_view Value = "PointF";
};
template <>
struct NameOf<Math::PointIndex> {
    static constexpr std::string_view Value = "PointIndex";
};
template <>
struct NameOf<Math::Matrix> {
    static constexpr std::string_view Value = "Matrix";
};
template <>
struct NameOf<Math::Plane> {
    static constexpr std::string_view Value = "Plane";
};
template <>
struct NameOf<Math::View> {
    static constexpr std::string_view Value = "View";
};
template <>
struct NameOf<Math::RangeF> {
    static constexpr std::string_view Value = "RangeF";
};
template <>
struct NameOf<Math::RangeF2D> {
    static constexpr std::string_view Value = "RangeF2D";
};
template <>
struct NameOf<Math::ScalarRange> {
    static constexpr std::string_view Value = "ScalarRange";
};
template <>
struct NameOf<Math::ScalarRanges> {
    static constexpr std::string_view Value = "ScalarRanges";
};
template <>
struct NameOf<Math::DivideSetting> {
    static constexpr std::string_view Value = "DivideSetting";
};
template <>
struct NameOf<Math::Line> {
    static constexpr std::string_view Value = "Line";
};
template <>
struct NameOf<Math::Circle> {
    static constexpr std::string_view Value = "Circle";
};
template <>
struct NameOf<Math::Arc> {
    static constexpr std::string_view Value = "Arc";
};
template <>
struct NameOf<Math::Ellipse> {
    static constexpr std::string_view Value = "Ellipse";
};
template <>
struct NameOf<Math::EllipseArc> {
    static constexpr std::string_view Value = "EllipseArc";
};
template <>
struct NameOf<Math::PointArray> {
    static constexpr std::string_view Value = "PointArray";
};
template <>
struct NameOf<Math::Point2DArray> {
    static constexpr std::string_view Value = "Point2DArray";
};
template <>
struct NameOf<Math::Point2DArrayArray> {
    static constexpr std::string_view Value = "Point2DArrayArray";
};
template <>
struct NameOf<Math::PointFArray> {
    static constexpr std::string_view Value = "PointFArray";
};
template <>
struct NameOf<Math::PointRArray> {
    static constexpr std::string_view Value = "PointRArray";
};
template <>
struct NameOf<Math::Bezier> {
    static constexpr std::string_view Value = "Bezier";
};
template <>
struct NameOf<Math::Rectangle> {
    static constexpr std::string_view Value = "Rectangle";
};
template <>
struct NameOf<Math::Box> {
    static constexpr std::string_view Value = "Box";
};
template <>
struct NameOf<Math::Polygon> {
    static constexpr std::string_view Value = "Polygon";
};
template <>
struct NameOf<Math::Triangle> {
    static constexpr std::string_view Value = "Triangle";
};
template <>
struct NameOf<Math::Trapezoid> {
    static constexpr std::string_view Value = "Trapezoid";
};
template <>
struct NameOf<Math::ShapeOfHType> {
    static constexpr std::string_view Value = "ShapeOfHType";
};
template <>
struct NameOf<Math::ShapeOfOType> {
    static constexpr std::string_view Value = "ShapeOfOType";
};
template <>
struct NameOf<Math::Mesh> {
    static constexpr std::string_view Value = "Mesh";
};
template <>
struct NameOf<Math::Polyface> {
    static constexpr std::string_view Value = "Polyface";
};
template <>
struct NameOf<MeshVertexFields> {
    static constexpr std::string_view Value = "Mesh::Vertex";
};
template <>
struct NameOf<MeshFaceFields> {
    static constexpr std::string_view Value = "Mesh::Face";
};

template <>
struct NameOf<Math::PolygonMesh> {
    static constexpr std::string_view Value = "PolygonMesh";
};
template <>
struct NameOf<PolygonMeshVertexFields> {
    static constexpr std::string_view Value = "PolygonMesh::Vertex";
};
template <>
struct NameOf<PolygonMeshFaceFields> {
    static constexpr std::string_view Value = "PolygonMesh::Face";
};
template <>
struct NameOf<Math::JointLine> {
    static constexpr std::string_view Value = "JointLine";
};

} // namespace Ostrel::Serialization::Detail
