/*
 * Checks that values survive JSON text, CBOR and the in-memory model bit for bit, and that
 * malformed input is refused with the right path and reason. Sample supplies one awkward value per
 * type, and Bits turns a value into a byte string that serves as the measure of equality. The
 * typed tests run over SerializableTypes and also compare the streaming writers with the model,
 * the text with golden files and the layouts with docs/design.md. The remaining tests cover random
 * values, links between vertices and faces, refused documents and the bounds of the parsers.
 */
#include "ostrel/serialization/Serialization.h"

#include "ostrel/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace Ostrel::Serialization {
namespace {

using namespace Ostrel::Math;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();
constexpr double Huge = std::numeric_limits<double>::max();

// Awkward doubles: no short decimal, signed zero, subnormal, extremes and the non-finite values.
const Point P1{0.1, -0.0, 1.0 / 3.0};
const Point P2{Tiny, -Huge, 2.5e-17};
const Point P3{NaN, Inf, -Inf};

// Declared without a body on purpose: a type in SerializableTypes that has no specialization below
// fails to link instead of being tested with a default value.
template <class T>
T Sample();

template <>
Point Sample<Point>() {
    return P1;
}
template <>
Point2D Sample<Point2D>() {
    return {-0.0, 1e21};
}
template <>
PointF Sample<PointF>() {
    return {0.1f, -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
}
template <>
PointIndex Sample<PointIndex>() {
    return {std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()};
}
template <>
Matrix Sample<Matrix>() {
    return Matrix::RotationV(Point{1, 2, 3}.UnitVector(), 33.3) * Matrix::Scale(0.1, -0.0, 7);
}
template <>
Plane Sample<Plane>() {
    return {P1, P2};
}
template <>
View Sample<View>() {
    return {123.456, 0.1, -0.0};
}
template <>
RangeF Sample<RangeF>() {
    return {PointF{-1.5f, 0.1f, 3e-8f}, PointF{2.0f, 1e30f, -0.0f}};
}
template <>
RangeF2D Sample<RangeF2D>() {
    // 1e-40f is below the smallest normal float, so it is stored as a subnormal; a reader or
    // writer that flushed those to zero would change its bits.
    RangeF2D range;
    range.Min = {0.3f, -0.0f};
    range.Max = {1e-40f, 65504.5f};
    return range;
}
template <>
ScalarRange Sample<ScalarRange>() {
    return {-0.1, 1.0 / 7.0};
}
template <>
ScalarRanges Sample<ScalarRanges>() {
    // The first range is given with its larger bound first. Whatever Add makes of these arguments,
    // the tests compare against the resulting object and not against the numbers written here.
    ScalarRanges ranges;
    ranges.Add(3, 1);
    ranges.Add(-0.1, 0.2);
    return ranges;
}
template <>
DivideSetting Sample<DivideSetting>() {
    DivideSetting setting;
    setting.Epsilon = 0.25;
    setting.AnglePitchMaximum = 7.5;
    setting.Maximum = 360;
    setting.Minimum = -3;
    return setting;
}
template <>
Line Sample<Line>() {
    // The end point holds NaN and both infinities, so the line has no usable length. Reading must
    // restore the members without judging the geometry.
    return {P1, P3};
}
template <>
Circle Sample<Circle>() {
    return {P2, Point::ZVector, Point::XVector, 750.0001};
}
template <>
Arc Sample<Arc>() {
    return {P1, Point::ZVector, Point::YVector, 0.1, -270, 810};
}
template <>
Ellipse Sample<Ellipse>() {
    return {P1, Point::ZVector, Point::XVector, 2, 1.0 / 3.0};
}
template <>
EllipseArc Sample<EllipseArc>() {
    return {P1, Point::ZVector, Point::XVector, 2, 1.0 / 3.0, 45, -90.5};
}
template <>
Bezier Sample<Bezier>() {
    return {P1, {10, 0, -0.0}, {0, 10, 1.0 / 3}, {10, 10, 2.5e-17}};
}
template <>
Rectangle Sample<Rectangle>() {
    return {P1, Point::ZVector, Point::XVector, 1000.1, 0.3};
}
template <>
Box Sample<Box>() {
    return {P1, Point::ZVector, Point::YVector, 600, 200.0 / 3, -0.0};
}
template <>
Polygon Sample<Polygon>() {
    Polygon polygon;
    polygon.Center = P2;
    polygon.Normal = Point::ZVector;
    polygon.Vector = Point::XVector;
    polygon.Radius = 0.1;
    polygon.Corners = 6;
    return polygon;
}
template <>
Triangle Sample<Triangle>() {
    Triangle triangle;
    triangle.BasePoint = P1;
    triangle.Vector = Point::XVector;
    triangle.Normal = Point::ZVector;
    triangle.OffsetX2 = 3000;
    triangle.OffsetY2 = -0.0;
    triangle.OffsetX3 = 1.0 / 3;
    triangle.OffsetY3 = 2500.25;
    return triangle;
}
template <>
Trapezoid Sample<Trapezoid>() {
    Trapezoid trapezoid;
    trapezoid.BasePoint = P1;
    trapezoid.Normal = Point::ZVector;
    trapezoid.Vector = Point::XVector;
    trapezoid.WidthOfBottom = 4;
    trapezoid.WidthOfTop = 2;
    trapezoid.Height = 0.1;
    trapezoid.OffsetOfXVector = -0.5;
    return trapezoid;
}
template <>
ShapeOfHType Sample<ShapeOfHType>() {
    ShapeOfHType h;
    h.BasePoint = P1;
    h.Normal = Point::ZVector;
    h.Vector = Point::XVector;
    h.Width = 200;
    h.Height = 400;
    h.FlangeWidth = 8;
    h.FlangeHeight = 13.1;
    return h;
}
template <>
ShapeOfOType Sample<ShapeOfOType>() {
    ShapeOfOType o;
    o.BasePoint = P1;
    o.Normal = Point::ZVector;
    o.Vector = Point::XVector;
    o.Width = 300;
    o.Height = 150;
    o.FlangeThickness = 0.1;
    return o;
}
template <>
PointArray Sample<PointArray>() {
    return {P1, P2, P3};
}
template <>
Point2DArray Sample<Point2DArray>() {
    return {{0, 0}, {0.1, -0.0}, {1e300, Tiny}};
}
template <>
Point2DArrayArray Sample<Point2DArrayArray>() {
    // The empty polygon in the middle must come back as an empty entry: dropping it would shift
    // the third polygon to position 1.
    Point2DArrayArray list;
    list.Add(Point2DArray{{0, 0}, {10, 0}, {10, 10}});
    list.Add(Point2DArray{});
    list.Add(Point2DArray{{0.1, 0.2}});
    return list;
}
template <>
PointFArray Sample<PointFArray>() {
    return {PointF{0.1f, 0.2f, 0.3f}, PointF{-0.0f, 1e38f, 0}};
}
template <>
PointRArray Sample<PointRArray>() {
    PointRArray list;
    list.Add(P1, 0);
    list.Add(P2, 0.1);
    list.Add({5, 5, 5}, 750);
    return list;
}
template <>
Mesh Sample<Mesh>() {
    Mesh mesh;
    mesh.AddVertex(PointFArray{PointF{0, 0, 0}, PointF{10, 0, 0.1f}, PointF{10, 10, 0}, PointF{0, 10, -0.0f},
                               PointF{5, 5, 3e-8f}});
    mesh.AddFace(0, 1, 2, 3, Mesh::FaceEdgeFlags::Edge, Mesh::FaceEdgeFlags::FrontOnly,
                 Mesh::FaceEdgeFlags::None,
                 Mesh::FaceEdgeFlags::Hide); // not planar: split into two triangles
    // Repeating the last corner makes this a triangle. The NaN in the normal shows that a stored
    // normal is restored from the data, since recomputing it from the corners would give finite
    // numbers.
    mesh.AddSafeFace(4, 2, 3, 3, 0xF000, PointF{std::numeric_limits<float>::quiet_NaN(), 0, -1});
    // A registration list edited by hand comes back as it was.
    mesh.Vertexs()[4]->Faces.push_back(mesh.Faces()[0].get());
    mesh.Moved = true;
    return mesh;
}
template <>
Polyface Sample<Polyface>() {
    // A tilted frame and a clockwise outline with a repeated point: stored as they stand.
    return Polyface(P1, Point(0, -0.6, 0.8), Point::XVector, {{0, 0}, {0, 10.5}, {0, 10.5}, {-1e-300, -0.0}});
}

template <>
PolygonMesh Sample<PolygonMesh>() {
    PolygonMesh mesh;
    for (const PointF p : {PointF{0, 0, 0}, PointF{10, 0, 0.1f}, PointF{10, 10, -0.0f}, PointF{0, 10, 3e-8f},
                           PointF{std::numeric_limits<float>::quiet_NaN(), 5, 5}}) {
        (void)mesh.AddVertex(p, false);
    }
    using F = PolygonMesh::FaceEdgeFlags;
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::None, F::Hide);
    mesh.AddFace(2, 3, 4, -1, F::Edge, F::Edge, F::Hide, F::None); // a triangle (2, 3, 4, 4)
    // Fixed slots: slot 1 stays empty; a flag word no enumerator names.
    mesh.AddSafeFace(4, 9, 0, 1, static_cast<F>(0xFFFF), F::None, F::Edge, F::FrontOnly);
    // A list in another order with a repeat, as merging faces leaves one.
    const PolygonMesh::Face faces[] = {mesh.Faces()[2], mesh.Faces()[0], mesh.Faces()[2]};
    // Faces 0 and 2 both have vertex 0 as a corner, so the list 2, 0, 2 agrees with the corners
    // and is accepted on reading. Its order and its repeat must survive too, which means the
    // reader cannot rebuild the list by walking over the faces.
    mesh.SetFaces(mesh.Vertexs()[0], faces);
    return mesh;
}
template <>
JointLine Sample<JointLine>() {
    JointLine joiner;
    // The third segment starts where the first one ends, apart from the sign of a zero. What has
    // to be restored is the list of polylines held after all three calls, not the three segments
    // as they were added.
    joiner.AddLine(PointF{0.1f, 0, 0}, PointF{1, -0.0f, 0});
    joiner.AddLine(PointF{5, 5, 1e-30f}, PointF{6, 5, 0});
    joiner.AddLine(PointF{1, 0, 0}, PointF{2, 1.0f / 3, 0});
    return joiner;
}

// The bytes of a value record, or of every element of a list, so that "equal" means bit for bit.
template <class T>
std::string Bits(const T& value) {
    // Bytes are compared because the usual operators hide what matters here: -0.0 == 0.0 is true
    // although the sign bit differs, and a NaN is unequal to itself even when its bits are the
    // same.
    std::string bytes;
    const auto append = [&bytes](const auto& element) {
        // Raw bytes are meaningful only for plain values. For an object that owns memory they
        // would include addresses, which differ between two equal objects.
        static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(element)>>);
        bytes.append(reinterpret_cast<const char*>(&element), sizeof(element));
    };
    // The order of the branches matters: a type that needs special treatment has to be caught
    // before the general test for trivially copyable types, which would take its bytes whole,
    // padding included.
    if constexpr (std::is_same_v<T, Point2DArrayArray>) {
        for (const Point2DArray& polygon : value) {
            // Without the mark, moving the last point of one polygon to the front of the next
            // would give the same bytes.
            bytes.append(Bits(polygon)).append("|"); // polygon boundary
        }
    } else if constexpr (std::is_same_v<T, PointRArray>) {
        for (int i = 0; i < value.Count(); ++i) {
            append(value[i]);
            append(value.Radius(i));
        }
    } else if constexpr (std::is_same_v<T, Mesh>) {
        // Handles by position, so that two meshes compare by structure.
        const auto position = [](const auto& list, const auto* element) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].get() == element) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        for (const auto& vertex : value.Vertexs()) {
            append(vertex->Point);
            for (const Mesh::Face* face : vertex->Faces) {
                append(position(value.Faces(), face));
            }
            // Ends the vertex's face list, whose length varies; otherwise a face position could
            // not be told from the start of the next vertex.
            bytes.append("|");
        }
        for (const auto& face : value.Faces()) {
            for (const Mesh::Vertex* corner : face->Vertexs) {
                append(position(value.Vertexs(), corner));
            }
            append(face->Edges);
            append(face->Normal);
        }
        append(value.Moved);
    } else if constexpr (std::is_same_v<T, PolygonMesh>) {
        // Handles by position, an empty slot as −1.
        for (const PolygonMesh::Vertex vertex : value.Vertexs()) {
            // The mesh's own numbering is recorded next to the data, so a copy that numbers its
            // elements differently does not count as equal.
            append(value.Index(vertex));
            append(value.Point(vertex));
            for (const PolygonMesh::Face face : value.Faces(vertex)) {
                append(value.Index(face));
            }
            bytes.append("|");
        }
        for (const PolygonMesh::Face face : value.Faces()) {
            append(value.Index(face));
            for (const PolygonMesh::Vertex corner : value.Vertexs(face)) {
                // The empty slot is tested first, so that Index is asked only about corners that
                // exist.
                append(corner.IsNull() ? -1 : value.Index(corner));
            }
            append(value.Flags(face));
        }
    } else if constexpr (std::is_same_v<T, JointLine>) {
        for (const PointFArray& line : value.Items()) {
            bytes.append(Bits(line)).append("|");
        }
    } else if constexpr (std::is_same_v<T, Polyface>) {
        append(value.Point);
        append(value.Normal);
        append(value.Vector);
        bytes.append(Bits(value.Vertexs()));
    } else if constexpr (std::is_same_v<T, Polygon>) {
        // Field by field: the padding after `Corners` holds no value.
        append(value.Center);
        append(value.Normal);
        append(value.Vector);
        append(value.Radius);
        append(value.Corners);
    } else if constexpr (std::is_same_v<T, DivideSetting>) {
        append(value.Epsilon);
        append(value.AnglePitchMaximum);
        append(value.Maximum);
        append(value.Minimum);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        append(value);
    } else {
        // The remaining types are lists. Their elements have a fixed size, so the total length
        // already shows the count and no separators are needed.
        for (const auto& element : value) {
            append(element);
        }
    }
    return bytes;
}

// The fixture has no state of its own; it only carries the type into the typed tests, where it
// appears as TypeParam.
template <class T>
class RoundTrip : public ::testing::Test {};

// Unpacks the library's type list into the form GoogleTest expects, so the list is kept in one
// place. A type added there joins all the typed tests at once and then needs a Sample, a golden
// file and a section in docs/design.md.
template <class List>
struct GtestTypes;
template <class... T>
struct GtestTypes<TypeList<T...>> {
    using Type = ::testing::Types<T...>;
};
using AllTypes = GtestTypes<SerializableTypes>::Type;
TYPED_TEST_SUITE(RoundTrip, AllTypes);

TYPED_TEST(RoundTrip, JsonTextAndCborGiveBackTheSameBits) {
    const TypeParam value = Sample<TypeParam>();
    // The expected bits come from the object itself, so four routes are held to one reference:
    // compact text, indented text, CBOR and the model without its envelope.
    const auto expected = Bits(value);
    EXPECT_EQ(Bits(FromJsonText<TypeParam>(ToJsonText(value))), expected);
    EXPECT_EQ(Bits(FromJsonText<TypeParam>(ToJsonText(value, 2))), expected);
    EXPECT_EQ(Bits(FromCbor<TypeParam>(ToCbor(value))), expected);
    EXPECT_EQ(Bits(FromJson<TypeParam>(ToJson(value))), expected);
}

// The streaming writers skip the model; their bytes must still be the model's own.
TYPED_TEST(RoundTrip, StreamedBytesAreTheModelsDumpAndCbor) {
    const TypeParam value = Sample<TypeParam>();
    const Json envelope = ToEnvelope(value);
    // These are the values dump takes: -1 puts everything on one line, 0 breaks lines without
    // indenting, and larger values indent by that many blanks per level.
    for (const int indent : {-1, 0, 2, 4}) {
        EXPECT_EQ(ToJsonText(value, indent), envelope.dump(indent)) << indent;
    }
    EXPECT_EQ(ToCbor(value), Json::to_cbor(envelope));
}

// Doubles and floats of every kind (random bit patterns: subnormals, NaN payloads, extremes) and
// integers of every width.
TEST(Serialization, StreamedBytesAreTheModelsOnRandomValues) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(27);
    PointArray points;
    PointFArray pointsF;
    for (int i = 0; i < 3000; ++i) {
        // Any 64 bits are a valid double, so this reaches subnormals and NaNs that arithmetic
        // seldom produces. NaN payloads do no harm because only the two writers are compared here
        // and nothing is read back.
        const auto bits = [&random] { return std::bit_cast<double>(random()); };
        const auto bitsF = [&random] { return std::bit_cast<float>(static_cast<std::uint32_t>(random())); };
        // Gives values of ordinary size, which random bit patterns rarely hit: a whole number from
        // -1000000 to 999999 times a power of two from -40 to 39. For example, 500000 with
        // exponent 3 gives 4000000.
        const auto scaled = [&random] {
            return std::ldexp(static_cast<double>(random() % 2000000) - 1e6,
                              static_cast<int>(random() % 80) - 40);
        };
        // The third coordinate is a double converted from a float. The CBOR writer of nlohmann
        // stores a number in four bytes when a float holds it exactly, so both widths occur and
        // the streaming writer must choose the same one.
        points.Add(Point{bits(), scaled(), static_cast<double>(bitsF())});
        pointsF.Add(PointF{bitsF(), static_cast<float>(scaled()), bitsF()});
    }
    std::vector<PointIndex> indexes;
    for (int i = 0; i < 200; ++i) {
        // The random shift spreads the values over all magnitudes: a shift by 60 leaves 4 bits, so
        // 0 to 15, while a small shift fills all 32 bits and may give a negative number. CBOR uses
        // a different length for each size class.
        const auto wide = static_cast<std::int32_t>(random() >> (random() % 64));
        indexes.push_back({wide, -wide, static_cast<std::int32_t>(random() % 50) - 25});
    }
    for (const int indent : {-1, 2}) {
        EXPECT_EQ(ToJsonText(points, indent), ToEnvelope(points).dump(indent));
        EXPECT_EQ(ToJsonText(pointsF, indent), ToEnvelope(pointsF).dump(indent));
    }
    EXPECT_EQ(ToCbor(points), Json::to_cbor(ToEnvelope(points)));
    EXPECT_EQ(ToCbor(pointsF), Json::to_cbor(ToEnvelope(pointsF)));
    for (const PointIndex& index : indexes) {
        // ASSERT ends the test at the first difference, so one fault in the integer writer does
        // not report up to 200 failures.
        ASSERT_EQ(ToJsonText(index), ToEnvelope(index).dump());
        ASSERT_EQ(ToCbor(index), Json::to_cbor(ToEnvelope(index)));
    }
}

// Binary mode keeps line ends as they are in the file. A file that cannot be opened yields an
// empty string, which the callers notice as a mismatch or a missing section.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A layout change shows up as a change of these files in review. OSTREL_UPDATE_GOLDEN=1 rewrites them.
TYPED_TEST(RoundTrip, MatchesItsGoldenFile) {
    const std::string path = std::string(OSTREL_SOURCE_DIR) + "/tests/serialization/golden/" +
                             std::string(TypeName<TypeParam>()) + ".json";
    // The closing newline belongs to the golden file and is not part of what ToJsonText writes.
    const std::string text = ToJsonText(Sample<TypeParam>(), 2) + "\n";
    // Any value of the variable counts, even an empty one. The temporary stream is closed at the
    // end of its statement, so the comparison below already reads the new text and passes if the
    // write succeeded.
    if (std::getenv("OSTREL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
    }
    EXPECT_EQ(text, ReadFile(path)) << path;
}

// docs/design.md lists every layout; its tables must be the ones the code reads and writes.
std::vector<MemberInfo> DocumentedLayout(const std::string& design, std::string_view type) {
    // The backticks and the newline make the match exact: the heading for Point is not found
    // inside the one for Point2D.
    const std::string heading = "### `" + std::string(type) + "`\n";
    const auto at = design.find(heading);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no section for " << type;
        return {};
    }
    std::vector<MemberInfo> members;
    std::istringstream lines(design.substr(at + heading.size()));
    std::string line;
    // The section ends at the next heading of this level or deeper, or at the end of the document.
    while (std::getline(lines, line) && !line.starts_with("###")) {
        // Only table rows that describe a member get through. Prose, the header row and a
        // separator line such as |---|---| are skipped.
        if (!line.starts_with("| ") || line.starts_with("| Member")) {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|')) {
            // Removes the one blank on each side of a cell, so | X | double | becomes X and
            // double. The table must keep this padding, otherwise letters of the name would be cut
            // off.
            cells.push_back(cell.substr(1, cell.size() - 2));
        }
        // Only the first two cells are used, so a row may have further columns. A row with fewer
        // than two throws from at and fails the test.
        members.push_back({cells.at(0), cells.at(1)});
    }
    return members;
}

TYPED_TEST(RoundTrip, LayoutIsTheDocumentedOne) {
    const std::string design = ReadFile(std::string(OSTREL_SOURCE_DIR) + "/docs/design.md");
    const std::vector<MemberInfo> documented = DocumentedLayout(design, TypeName<TypeParam>());
    const std::vector<MemberInfo> layout = GetLayout<TypeParam>();
    // The loop indexes both lists by the same counter, so a difference in length has to end the
    // test here. Position by position comparison also makes the order of the members part of the
    // check.
    ASSERT_EQ(layout.size(), documented.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(layout[i].Name, documented[i].Name);
        EXPECT_EQ(layout[i].Type, documented[i].Type);
    }
}

TEST(Serialization, NestedRecordsAreTheDocumentedOnes) {
    // These records occur only inside the two mesh types and are not in SerializableTypes, so the
    // typed layout test does not reach them.
    const std::string design = ReadFile(std::string(OSTREL_SOURCE_DIR) + "/docs/design.md");
    for (const std::string_view record :
         {"Mesh::Vertex", "Mesh::Face", "PolygonMesh::Vertex", "PolygonMesh::Face"}) {
        const std::vector<MemberInfo> documented = DocumentedLayout(design, record);
        const std::vector<MemberInfo> layout = GetRecordLayout(record);
        ASSERT_EQ(layout.size(), documented.size()) << record;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ(layout[i].Name, documented[i].Name) << record;
            EXPECT_EQ(layout[i].Type, documented[i].Type) << record;
        }
    }
    // A type that is serialized on its own is not a nested record: asking for it gives an empty
    // list and no error.
    EXPECT_TRUE(GetRecordLayout("Point").empty());
}

TEST(Serialization, WritesMembersInLayoutOrderWithNonFiniteValuesAsText) {
    // JSON has no notation for NaN or the infinities, so they are written as strings. The sign of
    // -0.0 is kept, and 1/3 gets just enough digits to read back as the same double.
    EXPECT_EQ(
        ToJson(Line{P1, P3}).dump(),
        R"({"S":{"X":0.1,"Y":-0.0,"Z":0.3333333333333333},"E":{"X":"NaN","Y":"Infinity","Z":"-Infinity"}})");
    // A whole double is written as 1.0, which keeps it apart from an integer member. The text form
    // adds the envelope that ToJson leaves out.
    EXPECT_EQ(ToJsonText(Point2D{1, 2}),
              R"({"format":"ostrel","version":1,"type":"Point2D","value":{"X":1.0,"Y":2.0}})");
}

TEST(Serialization, NlohmannConvertsTheTypesDirectly) {
    // The conversion goes through nlohmann's own hooks, so the result is the bare record without
    // an envelope.
    const Json json = Arc{P1, Point::ZVector, Point::XVector, 10, 0, 90};
    EXPECT_EQ(json["Radius"], 10.0);
    const Arc back = json.get<Arc>();
    EXPECT_EQ(back.SweepAngle, 90);
    // Compared by bytes because the Y of P1 is -0.0, and an ordinary comparison would accept 0.0
    // in its place.
    EXPECT_EQ(std::memcmp(&back.Center, &P1, sizeof(Point)), 0);
}

TEST(Serialization, MeshCornersReachEveryVertexAndForeignHandlesAreRefused) {
    Mesh mesh;
    // 40000 vertices push positions past 32767, the largest signed 16-bit number, so a narrower
    // type anywhere on the way would damage corner 39999.
    for (int i = 0; i < 40000; ++i) {
        mesh.AddVertex(PointF{static_cast<float>(i), 0, 0});
    }
    mesh.AddSafeFace(0, 1, 2, 2, 0, PointF{0, 0, 1});
    Mesh::Face& face = *mesh.Faces()[0];
    // Only the corner pointers are set here; the face list of vertex 39999 is not touched. The
    // mesh still has to come back with the same structure.
    face.Vertexs[2] = face.Vertexs[3] = mesh.Vertexs()[39999].get();
    const Mesh back = FromCbor<Mesh>(ToCbor(mesh));
    EXPECT_EQ(back.Faces()[0]->Vertexs[2], back.Vertexs()[39999].get());
    EXPECT_EQ(Bits(back), Bits(mesh));

    const Mesh other = Sample<Mesh>();
    // This vertex belongs to another mesh and so has no position that could be written. Writing
    // fails with an ArgumentException, while errors in data being read are reported as
    // SerializationException.
    face.Vertexs[0] = other.Vertexs()[0].get();
    EXPECT_THROW((void)ToJson(mesh), System::ArgumentException);
}

// A polygon mesh read back is the same mesh to its members: edits and conversion give the same.
TEST(Serialization, PolygonMeshReadBackEditsAndConvertsAsTheOriginal) {
    PolygonMesh mesh;
    mesh.AddVertexAndFace({0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}); // warped: split on conversion
    mesh.AddVertexAndFace({10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 1});
    mesh.AddVertexAndFace({0, 10, 0}, {10, 10, 1}, {10, 20, 0}, {0, 20, 0});
    mesh.RemoveAtFace(1); // a freed slot, renumbered positions
    mesh.AddSafeFace(1, 4, 5, -1, PolygonMesh::FaceEdgeFlags::Hide, PolygonMesh::FaceEdgeFlags::Edge,
                     PolygonMesh::FaceEdgeFlags::None, PolygonMesh::FaceEdgeFlags::FrontOnly);
    PolygonMesh back = FromCbor<PolygonMesh>(ToCbor(mesh));
    ASSERT_EQ(Bits(back), Bits(mesh));
    EXPECT_EQ(Bits(back.CreateMesh()), Bits(mesh.CreateMesh()));
    // Equal bits after reading show only what Bits looks at. Applying the same edits to both
    // meshes brings out differences in internal state, such as which freed slots are used again,
    // because they would lead to different results.
    for (PolygonMesh* m : {&mesh, &back}) {
        m->RemoveAtVertex(2);
        m->ReverseAtFace(0);
        (void)m->AddVertex(PointF{5, 5, 5}, 0.001f, true);
    }
    EXPECT_EQ(Bits(back), Bits(mesh));
}

// One refused input. The path must match exactly and points at the offending member, while the
// reason only has to occur somewhere in the message.
struct Refusal {
    const char* name;
    // Reading is put off until the loop calls it. If the input were read while the table is built,
    // the first exception would escape before any case had been checked.
    std::function<void()> read;
    const char* path;
    const char* reason;
};

template <class T>
std::function<void()> ReadValue(const char* json) {
    // The pointer is captured as it is, so the text must outlive the table; the callers pass
    // string literals, which do. The name value becomes the root of the reported paths.
    return [json] { (void)FromJson<T>(ParseJsonText(json), "value"); };
}

// A polygon mesh's value: vertex i at (i, 0, 0) listing `registrations[i]`, then the faces given
// as `Index`, corners and flags.
std::function<void()> ReadPolygonMesh(const std::vector<std::string>& registrations, const std::string& faces,
                                      int firstIndex = 0) {
    // With registrations 0 and 0,1 the text describes vertex 0 at (0, 0, 0) listing face 0, and
    // vertex 1 at (1, 0, 0) listing faces 0 and 1. An empty string gives an empty list.
    std::string json = R"({"vertexs":[)";
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        json += i == 0 ? R"({"Index":)" : R"(,{"Index":)";
        // Only vertex 0 is shifted by firstIndex. With firstIndex 1 and two vertices the written
        // indexes are 1 and 1, so the first vertex alone is wrong and the expected path is
        // certain.
        json += std::to_string(static_cast<int>(i) + (i == 0 ? firstIndex : 0));
        json += R"(,"Point":{"X":)";
        json += std::to_string(i);
        json += R"(,"Y":0,"Z":0},"Faces":[)";
        json += registrations[i];
        json += "]}";
    }
    json += R"(],"faces":[)" + faces + "]}";
    // The text is local to this function, so the closure takes a copy; a pointer to it would
    // dangle by the time the case is run.
    return [json] { (void)FromJson<PolygonMesh>(ParseJsonText(json), "value"); };
}

template <class T>
std::function<void()> ReadDocument(const char* json) {
    // Reads a whole document with its envelope, so the reported paths start at envelope members
    // such as type or version.
    return [json] { (void)FromJsonText<T>(json); };
}

// A polygon mesh stores the link between faces and vertices twice, and both sides must agree. In
// the case of the missing face, face 0 has corners 0, 1, 2, 2, but vertex 1 lists only face 1, so
// the error names corner slot 1 of face 0.
TEST(Serialization, RefusesWhatIsNotTheLayoutAndNamesTheMember) {
    // Some inputs break two rules and so also fix which one is reported. In the edge word case
    // there are no vertices for the corners to refer to, yet the error is the range of Edges; a
    // wrong type name is reported before the empty value is looked at. An empty path stands for
    // the document as a whole.
    const Refusal cases[] = {
        {"missing member", ReadValue<Point>(R"({"X":1,"Y":2})"), "value.Z", "missing member"},
        {"extra member", ReadValue<Point>(R"({"X":1,"Y":2,"Z":3,"W":4})"), "value",
         "unexpected member \"W\""},
        {"text for a number", ReadValue<Point>(R"({"X":1,"Y":"2","Z":3})"), "value.Y", "expected a number"},
        {"null for a number", ReadValue<Point>(R"({"X":1,"Y":null,"Z":3})"), "value.Y", "expected a number"},
        {"array for an object", ReadValue<Point>("[1,2,3]"), "value", "expected an object"},
        {"deep path",
         ReadValue<Point2DArrayArray>(R"({"pointsList":[{"points":[]},{"points":[{"X":1,"Y":2},{"X":1}]}]})"),
         "value.pointsList[1].points[1].Y", "missing member"},
        {"list not an array", ReadValue<PointArray>(R"({"points":{}})"), "value.points", "expected an array"},
        {"fraction for an integer", ReadValue<PointIndex>(R"({"X":1,"Y":2.5,"Z":3})"), "value.Y",
         "expected an integer"},
        {"integer beyond 32 bits", ReadValue<PointIndex>(R"({"X":2147483648,"Y":0,"Z":0})"), "value.X",
         "outside"},
        {"float beyond its range", ReadValue<PointF>(R"({"X":1e39,"Y":0,"Z":0})"), "value.X",
         "outside the range"},
        {"unknown text number", ReadValue<Point2D>(R"({"X":"nan","Y":0})"), "value.X", "expected a number"},
        {"radii and points apart",
         ReadValue<PointRArray>(R"({"points":{"points":[{"X":0,"Y":0,"Z":0}]},"radiusList":[]})"),
         "value.radiusList", "as many radii"},
        {"ranges not an array", ReadValue<ScalarRanges>(R"({"Min":0,"Max":1})"), "value",
         "expected an array"},
        {"face corner beyond the vertices",
         ReadValue<Mesh>(
             R"({"vertexs":[{"Point":{"X":0,"Y":0,"Z":0},"Faces":[]}],"faces":[{"Vertexs":[0,0,0,0],"Edges":0,)"
             R"("Normal":{"X":0,"Y":0,"Z":1}},{"Vertexs":[0,0,1,0],"Edges":0,"Normal":{"X":0,"Y":0,"Z":1}}],)"
             R"("Moved":false})"),
         "value.faces[1].Vertexs[2]", "not a vertex position"},
        {"negative registration",
         ReadValue<Mesh>(
             R"({"vertexs":[{"Point":{"X":0,"Y":0,"Z":0},"Faces":[-1]}],"faces":[],"Moved":false})"),
         "value.vertexs[0].Faces[0]", "not a face position"},
        {"three corners",
         ReadValue<Mesh>(
             R"({"vertexs":[],"faces":[{"Vertexs":[0,0,0],"Edges":0,"Normal":{"X":0,"Y":0,"Z":1}}],)"
             R"("Moved":false})"),
         "value.faces[0].Vertexs", "exactly 4"},
        {"edge word beyond 16 bits",
         ReadValue<Mesh>(R"({"vertexs":[],"faces":[{"Vertexs":[0,0,0,0],"Edges":65536,)"
                         R"("Normal":{"X":0,"Y":0,"Z":1}}],"Moved":false})"),
         "value.faces[0].Edges", "outside the range"},
        {"number for a flag", ReadValue<Mesh>(R"({"vertexs":[],"faces":[],"Moved":1})"), "value.Moved",
         "expected true or false"},
        {"polygon mesh corner beyond the vertices",
         ReadPolygonMesh({"0,1", "0,1", "0,1"}, R"({"Index":0,"Vertexs":[0,1,2,2],"Flags":[0,0,0,0]},)"
                                                R"({"Index":1,"Vertexs":[0,1,3,-1],"Flags":[0,0,0,0]})"),
         "value.faces[1].Vertexs[2]", "not a vertex position"},
        {"polygon mesh corner below the empty slot",
         ReadPolygonMesh({"0"}, R"({"Index":0,"Vertexs":[0,-2,0,0],"Flags":[0,0,0,0]})"),
         "value.faces[0].Vertexs[1]", "not a vertex position"},
        {"vertex index not its position", ReadPolygonMesh({"", ""}, "", 1), "value.vertexs[0].Index",
         "expected 0"},
        {"face index not its position",
         ReadPolygonMesh({"0,0,0,0"}, R"({"Index":5,"Vertexs":[0,0,0,0],"Flags":[0,0,0,0]})"),
         "value.faces[0].Index", "expected 0"},
        {"registration of a face elsewhere",
         ReadPolygonMesh({"0", "0", "0"}, R"({"Index":0,"Vertexs":[0,0,2,2],"Flags":[0,0,0,0]})"),
         "value.vertexs[1].Faces[0]", "does not hold this vertex"},
        {"face missing from its corner's list",
         ReadPolygonMesh({"0", "1", "0,1"}, R"({"Index":0,"Vertexs":[0,1,2,2],"Flags":[0,0,0,0]},)"
                                            R"({"Index":1,"Vertexs":[2,1,-1,-1],"Flags":[0,0,0,0]})"),
         "value.faces[0].Vertexs[1]", "vertex 1 does not list this face"},
        {"three flags", ReadPolygonMesh({"0"}, R"({"Index":0,"Vertexs":[0,0,0,0],"Flags":[0,0,0]})"),
         "value.faces[0].Flags", "exactly 4"},
        {"one-point polyline",
         ReadValue<JointLine>(
             R"({"items":[{"points":[{"X":0,"Y":0,"Z":0},{"X":1,"Y":0,"Z":0}]},{"points":[{"X":0,"Y":0,"Z":0}]}]})"),
         "value.items[1].points", "at least two points"},
        {"wrong type name",
         ReadDocument<Point>(R"({"format":"ostrel","version":1,"type":"Point2D","value":{}})"), "type",
         "expected \"Point\""},
        {"wrong format", ReadDocument<Point>(R"({"format":"other","version":1,"type":"Point","value":{}})"),
         "format", "expected"},
        {"newer version", ReadDocument<Point>(R"({"format":"ostrel","version":2,"type":"Point","value":{}})"),
         "version", "expected 1"},
        {"no value", ReadDocument<Point>(R"({"format":"ostrel","version":1,"type":"Point"})"), "value",
         "missing"},
        {"extra envelope member",
         ReadDocument<Point>(
             R"({"format":"ostrel","version":1,"type":"Point","value":{"X":0,"Y":0,"Z":0},"x":0})"),
         "", "only format"},
        {"not JSON", ReadDocument<Point>(R"({"format":)"), "", "parse error"},
        {"duplicate member", ReadDocument<Point>(R"({"format":"ostrel","format":"ostrel"})"), "",
         "duplicate member"},
        {"trailing text",
         ReadDocument<Point>(
             R"({"format":"ostrel","version":1,"type":"Point","value":{"X":0,"Y":0,"Z":0}} x)"),
         "", "parse error"},
    };
    for (const Refusal& c : cases) {
        try {
            c.read();
            // Reached only when the input was accepted. Another kind of exception is not caught
            // here and fails the test through GoogleTest.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const SerializationException& e) {
            EXPECT_EQ(e.Path(), c.path) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Serialization, ParsersBoundNestingAndObjectSize) {
    // Tests both sides of the bound: exactly MaximumDepth nested arrays are accepted, one more is
    // refused.
    EXPECT_NO_THROW((void)ParseJsonText(std::string(MaximumDepth, '[') + std::string(MaximumDepth, ']')));
    EXPECT_THROW((void)ParseJsonText(std::string(MaximumDepth + 1, '[') + std::string(MaximumDepth + 1, ']')),
                 SerializationException);
    // Far deeper than any stack would take, refused at the bound.
    EXPECT_THROW((void)ParseCbor(std::vector<std::uint8_t>(1000000, 0x81)), SerializationException);

    // Builds an object with 65 members, m0 to m64. The names all differ, so the refusal comes from
    // their number and not from the rule against duplicates.
    std::string wide = "{";
    for (int i = 0; i < 65; ++i) {
        wide += (i == 0 ? "\"m" : ",\"m") + std::to_string(i) + "\":0";
    }
    EXPECT_THROW((void)ParseJsonText(wide + "}"), SerializationException);
}

TEST(Serialization, CborRefusesByteStringsNonFiniteNumbersAndTruncation) {
    // [h'00'] : a byte string inside an array.
    EXPECT_THROW((void)ParseCbor(std::vector<std::uint8_t>{0x81, 0x41, 0x00}), SerializationException);
    // {"X": NaN (half float), "Y": 0}: a number the model never holds.
    const std::vector<std::uint8_t> nan{0xA2, 0x61, 'X', 0xF9, 0x7E, 0x00, 0x61, 'Y', 0x00};
    // Non-finite values are accepted only in their text form, so a binary NaN is refused even
    // though CBOR can express it.
    EXPECT_THROW((void)FromJson<Point2D>(ParseCbor(nan)), SerializationException);
    std::vector<std::uint8_t> bytes = ToCbor(Sample<PointArray>());
    // Dropping the last byte leaves the announced lengths as they were, so the data ends too
    // early. The reader must report this and not return a shorter list.
    bytes.pop_back();
    EXPECT_THROW((void)FromCbor<PointArray>(bytes), SerializationException);
    // An array claiming 2^32 elements with none behind it.
    EXPECT_THROW((void)ParseCbor(std::vector<std::uint8_t>{0x9A, 0xFF, 0xFF, 0xFF, 0xFF}),
                 SerializationException);
}

} // namespace
} // namespace Ostrel::Serialization
