#pragma once

// The persisted layouts: one `Describe` per stored record lists its members in order, and every
// archive (writer, reader, layout table) walks the same list. Types whose fields are private are
// stored through a plain record of the same members (`Stored<T>`).
#include "ostrel/Math.h"
#include "ostrel/serialization/Serialization.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Serialization::Detail {

/// Where a reader is in the document: a chain of member names and list positions, turned into
/// text only when an error is raised.
struct PathNode {
    const PathNode* Parent = nullptr; ///< The enclosing member or list; null at the root.
    std::string_view Name;            ///< The member's name, or empty for a list position.
    std::size_t Index = 0;            ///< The list position when `Name` is empty.

    /// The path as text: `value.points[12].X`.
    [[nodiscard]] std::string ToString() const;
};

/// The nine fields of a matrix, row by row, as the matrix holds them.
struct MatrixFields {
    double m11 = 0.0, m12 = 0.0, m13 = 0.0;
    double m21 = 0.0, m22 = 0.0, m23 = 0.0;
    double m31 = 0.0, m32 = 0.0, m33 = 0.0;
};
static_assert(sizeof(MatrixFields) == sizeof(Math::Matrix));

/// The stored members of a 3D point list.
struct PointArrayFields {
    std::vector<Math::Point> points;
};
/// The stored members of a plan point list.
struct Point2DArrayFields {
    std::vector<Math::Point2D> points;
};
/// The stored members of a single-precision point list.
struct PointFArrayFields {
    std::vector<Math::PointF> points;
};
/// The stored members of a list of plan polygons.
struct Point2DArrayArrayFields {
    std::vector<Math::Point2DArray> pointsList;
};
/// The stored members of a mesh vertex: the faces registered at it as face positions.
struct MeshVertexFields {
    Math::PointF Point;
    std::vector<std::int32_t> Faces;
};
/// The stored members of a mesh face: its corners as vertex positions.
struct MeshFaceFields {
    std::array<std::int32_t, 4> Vertexs{};
    std::uint16_t Edges = 0;
    Math::PointF Normal;
};
/// The stored members of a mesh; the scratch fields `index` and `line_sw` are not stored.
struct MeshFields {
    std::vector<MeshVertexFields> vertexs;
    std::vector<MeshFaceFields> faces;
    bool Moved = false;
};
/// The stored members of a polygon mesh vertex: the faces using it as face positions.
struct PolygonMeshVertexFields {
    std::int32_t Index = 0;
    Math::PointF Point;
    std::vector<std::int32_t> Faces;
};
/// The stored members of a polygon mesh face: its corners as vertex positions, −1 for an empty slot.
struct PolygonMeshFaceFields {
    std::int32_t Index = 0;
    std::array<std::int32_t, 4> Vertexs{};
    std::array<std::uint16_t, 4> Flags{};
};
/// The stored members of a polygon mesh: its two private lists.
struct PolygonMeshFields {
    std::vector<PolygonMeshVertexFields> vertexs;
    std::vector<PolygonMeshFaceFields> faces;
};
/// The stored members of a segment joiner.
struct JointLineFields {
    std::vector<Math::PointFArray> items;
};
/// The stored members of a planar face: its frame and its local outline.
struct PolyfaceFields {
    Math::Point Point;
    Math::Point Normal;
    Math::Point Vector;
    Math::Point2DArray vertexs;
};
/// The stored members of a polyline with corner radii.
struct PointRArrayFields {
    Math::PointArray points;
    std::vector<double> radiusList;
};

template <class A>
void Describe(A& a, Math::Point& v) {
    a("X", v.X);
    a("Y", v.Y);
    a("Z", v.Z);
}
template <class A>
void Describe(A& a, Math::Point2D& v) {
    a("X", v.X);
    a("Y", v.Y);
}
template <class A>
void Describe(A& a, Math::PointF& v) {
    a("X", v.X);
    a("Y", v.Y);
    a("Z", v.Z);
}
template <class A>
void Describe(A& a, System::Drawing::PointF& v) {
    a("X", v.X);
    a("Y", v.Y);
}
template <class A>
void Describe(A& a, Math::PointIndex& v) {
    a("X", v.X);
    a("Y", v.Y);
    a("Z", v.Z);
}
template <class A>
void Describe(A& a, MatrixFields& v) {
    a("m11", v.m11);
    a("m12", v.m12);
    a("m13", v.m13);
    a("m21", v.m21);
    a("m22", v.m22);
    a("m23", v.m23);
    a("m31", v.m31);
    a("m32", v.m32);
    a("m33", v.m33);
}
template <class A>
void Describe(A& a, Math::Plane& v) {
    a("Point", v.Point);
    a("Normal", v.Normal);
}
template <class A>
void Describe(A& a, Math::View& v) {
    a("Direction", v.Direction);
    a("Elevation", v.Elevation);
    a("Rotate", v.Rotate);
}
template <class A>
void Describe(A& a, Math::RangeF& v) {
    a("Min", v.Min);
    a("Max", v.Max);
}
template <class A>
void Describe(A& a, Math::RangeF2D& v) {
    a("Min", v.Min);
    a("Max", v.Max);
}
template <class A>
void Describe(A& a, Math::ScalarRange& v) {
    a("Min", v.Min);
    a("Max", v.Max);
}
template <class A>
void Describe(A& a, Math::DivideSetting& v) {
    a("Epsilon", v.Epsilon);
    a("AnglePitchMaximum", v.AnglePitchMaximum);
    a("Maximum", v.Maximum);
    a("Minimum", v.Minimum);
}
template <class A>
void Describe(A& a, Math::Line& v) {
    a("S", v.S);
    a("E", v.E);
}
template <class A>
void Describe(A& a, Math::Circle& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Radius", v.Radius);
}
template <class A>
void Describe(A& a, Math::Arc& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Radius", v.Radius);
    a("StartAngle", v.StartAngle);
    a("SweepAngle", v.SweepAngle);
}
template <class A>
void Describe(A& a, Math::Ellipse& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("XRadius", v.XRadius);
    a("YRadius", v.YRadius);
}
template <class A>
void Describe(A& a, Math::EllipseArc& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("XRadius", v.XRadius);
    a("YRadius", v.YRadius);
    a("StartAngle", v.StartAngle);
    a("SweepAngle", v.SweepAngle);
}
template <class A>
void Describe(A& a, Math::Bezier& v) {
    a("S", v.S);
    a("E", v.E);
    a("C1", v.C1);
    a("C2", v.C2);
}
template <class A>
void Describe(A& a, Math::Rectangle& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Width", v.Width);
    a("Height", v.Height);
}
template <class A>
void Describe(A& a, Math::Box& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Width", v.Width);
    a("Height", v.Height);
    a("Depth", v.Depth);
}
template <class A>
void Describe(A& a, Math::Polygon& v) {
    a("Center", v.Center);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Radius", v.Radius);
    a("Corners", v.Corners);
}
template <class A>
void Describe(A& a, Math::Triangle& v) {
    a("BasePoint", v.BasePoint);
    a("Vector", v.Vector);
    a("Normal", v.Normal);
    a("OffsetX2", v.OffsetX2);
    a("OffsetY2", v.OffsetY2);
    a("OffsetX3", v.OffsetX3);
    a("OffsetY3", v.OffsetY3);
}
template <class A>
void Describe(A& a, Math::Trapezoid& v) {
    a("BasePoint", v.BasePoint);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("WidthOfBottom", v.WidthOfBottom);
    a("WidthOfTop", v.WidthOfTop);
    a("Height", v.Height);
    a("OffsetOfXVector", v.OffsetOfXVector);
}
template <class A>
void Describe(A& a, Math::ShapeOfHType& v) {
    a("BasePoint", v.BasePoint);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Width", v.Width);
    a("Height", v.Height);
    a("FlangeWidth", v.FlangeWidth);
    a("FlangeHeight", v.FlangeHeight);
}
template <class A>
void Describe(A& a, Math::ShapeOfOType& v) {
    a("BasePoint", v.BasePoint);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("Width", v.Width);
    a("Height", v.Height);
    a("FlangeThickness", v.FlangeThickness);
}
template <class A>
void Describe(A& a, PointArrayFields& v) {
    a("points", v.points);
}
template <class A>
void Describe(A& a, Point2DArrayFields& v) {
    a("points", v.points);
}
template <class A>
void Describe(A& a, PointFArrayFields& v) {
    a("points", v.points);
}
template <class A>
void Describe(A& a, Point2DArrayArrayFields& v) {
    a("pointsList", v.pointsList);
}
template <class A>
void Describe(A& a, PointRArrayFields& v) {
    a("points", v.points);
    a("radiusList", v.radiusList);
}
template <class A>
void Describe(A& a, PolyfaceFields& v) {
    a("Point", v.Point);
    a("Normal", v.Normal);
    a("Vector", v.Vector);
    a("vertexs", v.vertexs);
}
template <class A>
void Describe(A& a, MeshVertexFields& v) {
    a("Point", v.Point);
    a("Faces", v.Faces);
}
template <class A>
void Describe(A& a, MeshFaceFields& v) {
    a("Vertexs", v.Vertexs);
    a("Edges", v.Edges);
    a("Normal", v.Normal);
}
template <class A>
void Describe(A& a, MeshFields& v) {
    a("vertexs", v.vertexs);
    a("faces", v.faces);
    a("Moved", v.Moved);
}

template <class A>
void Describe(A& a, PolygonMeshVertexFields& v) {
    a("Index", v.Index);
    a("Point", v.Point);
    a("Faces", v.Faces);
}
template <class A>
void Describe(A& a, PolygonMeshFaceFields& v) {
    a("Index", v.Index);
    a("Vertexs", v.Vertexs);
    a("Flags", v.Flags);
}
template <class A>
void Describe(A& a, PolygonMeshFields& v) {
    a("vertexs", v.vertexs);
    a("faces", v.faces);
}
template <class A>
void Describe(A& a, JointLineFields& v) {
    a("items", v.items);
}

/// How `T` is stored: by default as itself.
template <class T>
struct Stored {
    using Type = T;
    static const T& To(const T& value) { return value; }
    static T From(T&& fields, const PathNode&) { return std::move(fields); }
};

template <>
struct Stored<Math::Matrix> {
    using Type = MatrixFields;
    static MatrixFields To(const Math::Matrix& value) { return std::bit_cast<MatrixFields>(value); }
    static Math::Matrix From(MatrixFields&& fields, const PathNode&) {
        return std::bit_cast<Math::Matrix>(fields);
    }
};

/// A point list stored as its one list member.
template <class List, class Fields>
struct StoredList {
    using Type = Fields;
    static Fields To(const List& value) {
        Fields fields;
        fields.points.assign(value.begin(), value.end());
        return fields;
    }
    static List From(Fields&& fields, const PathNode&) { return List(fields.points); }
};

template <>
struct Stored<Math::PointArray> : StoredList<Math::PointArray, PointArrayFields> {};
template <>
struct Stored<Math::Point2DArray> : StoredList<Math::Point2DArray, Point2DArrayFields> {};
template <>
struct Stored<Math::PointFArray> : StoredList<Math::PointFArray, PointFArrayFields> {};

template <>
struct Stored<Math::Point2DArrayArray> {
    using Type = Point2DArrayArrayFields;
    static Point2DArrayArrayFields To(const Math::Point2DArrayArray& value) {
        return {std::vector<Math::Point2DArray>(value.begin(), value.end())};
    }
    static Math::Point2DArrayArray From(Point2DArrayArrayFields&& fields, const PathNode&) {
        return Math::Point2DArrayArray(std::move(fields.pointsList));
    }
};

template <>
struct Stored<Math::Polyface> {
    using Type = PolyfaceFields;
    static PolyfaceFields To(const Math::Polyface& value) {
        return {value.Point, value.Normal, value.Vector, value.Vertexs()};
    }
    static Math::Polyface From(PolyfaceFields&& fields, const PathNode&) {
        return Math::Polyface(fields.Point, fields.Normal, fields.Vector, std::move(fields.vertexs));
    }
};

template <>
struct Stored<Math::ScalarRanges> {
    using Type = std::vector<Math::ScalarRange>;
    static std::vector<Math::ScalarRange> To(const Math::ScalarRanges& value) {
        return {value.begin(), value.end()};
    }
    static Math::ScalarRanges From(std::vector<Math::ScalarRange>&& fields, const PathNode&) {
        Math::ScalarRanges ranges;
        for (const Math::ScalarRange& range : fields) {
            ranges.Add(range);
        }
        return ranges;
    }
};

template <>
struct Stored<Math::PointRArray> {
    using Type = PointRArrayFields;
    static PointRArrayFields To(const Math::PointRArray& value);
    /// Raises when the two lists differ in length (`path` names the list).
    static Math::PointRArray From(PointRArrayFields&& fields, const PathNode& path);
};

template <>
struct Stored<Math::Mesh> {
    using Type = MeshFields;
    /// Raises `System::ArgumentException` when a face or vertex refers to an element of another mesh.
    static MeshFields To(const Math::Mesh& value);
    /// Raises when a position is outside its list (`path` names the mesh).
    static Math::Mesh From(MeshFields&& fields, const PathNode& path);
};

template <>
struct Stored<Math::PolygonMesh> {
    using Type = PolygonMeshFields;
    static PolygonMeshFields To(const Math::PolygonMesh& value);
    /// Raises when a position is outside its list, an `Index` is not its element's position, or a
    /// registration list disagrees with the faces' corners (`path` names the mesh).
    static Math::PolygonMesh From(PolygonMeshFields&& fields, const PathNode& path);
};

template <>
struct Stored<Math::JointLine> {
    using Type = JointLineFields;
    static JointLineFields To(const Math::JointLine& value) { return {value.Items()}; }
    /// Raises when a polyline has fewer than two points (`path` names it).
    static Math::JointLine From(JointLineFields&& fields, const PathNode& path);
};

} // namespace Ostrel::Serialization::Detail
