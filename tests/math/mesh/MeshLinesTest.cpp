#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/math/vector/Matrix.h"

#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using Testing::Box;
using Testing::SegmentCount;
using Testing::Segments;

// A view onto a corner of the box: three faces turned to the viewer.
Mesh CornerView(F flags) {
    Mesh mesh = Box(10, flags);
    mesh.Rotate(Matrix::RotationZ(30));
    mesh.Rotate(Matrix::RotationX(-55));
    return mesh;
}

struct Lines {
    std::vector<PointFArray> show;
    std::vector<PointFArray> hide;
};

Lines DrawLines(const Mesh& mesh) {
    Lines lines;
    mesh.GetDrawLine(&lines.show, &lines.hide);
    return lines;
}

TEST(MeshGetDrawLine, BoxFromAboveDrawsTheTopOutlineAsOneClosedLoop) {
    const Mesh mesh = Box(10, F::None);
    const Lines lines = DrawLines(mesh);
    ASSERT_EQ(lines.show.size(), 1u);
    // Edges 4-5, 5-6, 6-7 chain on at the tail; 7-4 meets the head first and closes there.
    EXPECT_EQ(lines.show[0], (PointFArray{{0, 10, 10}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}));
    EXPECT_TRUE(lines.hide.empty());
    EXPECT_EQ(mesh.Faces()[1]->line_sw, 0x0F); // the top face emitted its four edges
}

TEST(MeshGetDrawLine, EdgeCountsByFlagsAndView) {
    struct Case {
        const char* name;
        Mesh mesh;
        int visible;
        int hidden;
    };
    const Case cases[] = {
        // Edge lines are drawn from either side, each shared edge once.
        {"from above, Edge", Box(10, F::Edge), 12, 0},
        // FrontOnly: the top outline visible; the four uprights and the bottom hidden.
        {"from above, FrontOnly", Box(10, F::FrontOnly), 4, 8},
        // Smooth edges: only the silhouette, a hexagon.
        {"corner view, None", CornerView(F::None), 6, 0},
        {"corner view, FrontOnly", CornerView(F::FrontOnly), 9, 3},
        {"corner view, Hide", CornerView(F::Hide), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = DrawLines(c.mesh);
        EXPECT_EQ(SegmentCount(lines.show), c.visible);
        EXPECT_EQ(SegmentCount(lines.hide), c.hidden);
        for (const auto& [segment, count] : Segments(lines.show)) {
            EXPECT_EQ(count, 1);
        }
        // The polylines hold exactly the edges the faces mark as emitted.
        int visibleBits = 0;
        int hiddenBits = 0;
        for (const auto& face : c.mesh.Faces()) {
            visibleBits += std::popcount(static_cast<unsigned>(face->line_sw & 0x0F));
            hiddenBits += std::popcount(static_cast<unsigned>(face->line_sw & 0xF0));
        }
        EXPECT_EQ(visibleBits, c.visible);
        EXPECT_EQ(hiddenBits, c.hidden);
    }
}

TEST(MeshGetDrawLine, SilhouetteOfTheCornerViewIsOneClosedHexagon) {
    const Lines lines = DrawLines(CornerView(F::None));
    ASSERT_EQ(lines.show.size(), 1u);
    ASSERT_EQ(lines.show[0].Count(), 7);
    EXPECT_EQ(lines.show[0][0], lines.show[0][6]);
}

TEST(MeshGetDrawLine, NullListsAreNotFilledAndGivenListsNotCleared) {
    const Mesh mesh = Box(10, F::FrontOnly);
    std::vector<PointFArray> hide{PointFArray{{1, 2, 3}, {4, 5, 6}}};
    mesh.GetDrawLine(nullptr, &hide);
    EXPECT_EQ(SegmentCount(hide), 1 + 8);
    EXPECT_EQ(hide[0], (PointFArray{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(mesh.Faces()[1]->line_sw, 0); // front faces are skipped without a visible list

    std::vector<PointFArray> show;
    mesh.GetDrawLine(&show, nullptr);
    EXPECT_EQ(SegmentCount(show), 4);
}

TEST(MeshGetDrawLine, DegenerateEdgesAreNeverDrawn) {
    Mesh mesh;
    mesh.AddVertex(PointF(0, 0, 0));
    mesh.AddVertex(PointF(10, 0, 0));
    mesh.AddVertex(PointF(10, 10, 0));
    mesh.AddSafeFace(0, 1, 2, 2, F::Edge, F::Edge, F::Edge, F::Edge, PointF(0, 0, 1));
    const Lines lines = DrawLines(mesh);
    ASSERT_EQ(lines.show.size(), 1u);
    EXPECT_EQ(lines.show[0], (PointFArray{{10, 10, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
}

TEST(MeshGetDrawLine, EdgeToABackFaceIsDrawnOnlyWhenThatFaceLiesBehind) {
    // A square facing up and, across its edge x = 10, a face turned away that folds
    // up over the square (in front of its plane) or down behind it.
    struct Case {
        const char* name;
        float fold;
        F flags;
        bool drawn;
    };
    const Case cases[] = {
        {"FrontOnly, folded down", -5, F::FrontOnly, true},
        {"FrontOnly, folded up", 5, F::FrontOnly, false},
        {"smooth outline, folded down", -5, F::None, true},
        {"smooth outline, folded up", 5, F::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.AddVertex(
            PointFArray{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 0, c.fold}, {5, 10, c.fold}});
        mesh.AddFace(0, 1, 2, 3, F::Hide, c.flags, F::Hide, F::Hide);
        mesh.AddFace(2, 1, 4, 5, F::Hide, F::Hide, F::Hide, F::Hide);
        ASSERT_LT(mesh.Faces()[1]->Normal.Z, 0.0f);
        std::vector<PointFArray> show;
        mesh.GetDrawLine(&show, nullptr);
        const std::vector<PointFArray> edge{PointFArray{{10, 0, 0}, {10, 10, 0}}};
        EXPECT_EQ(show, c.drawn ? edge : std::vector<PointFArray>{});
    }
}

TEST(MeshGetHideRidgeLine, BordersAndBackToFrontEdges) {
    // A closed box from above: the top's border seen from the back-facing sides.
    const auto box = Box(10, F::FrontOnly).GetHideRidgeLine();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0], (PointFArray{{0, 0, 10}, {0, 10, 10}, {10, 10, 10}, {10, 0, 10}, {0, 0, 10}}));

    // An open strip of front faces with smooth edges: its border, joined into one loop.
    Mesh strip;
    for (const float y : {0.0f, 10.0f}) {
        for (int i = 0; i < 4; ++i) {
            strip.AddVertex(PointF(static_cast<float>(10 * i), y, 0));
        }
    }
    strip.AddStripFace(0, 4, 4, F::None, F::None, F::None, F::None, F::None);
    const auto border = strip.GetHideRidgeLine();
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0], (PointFArray{{30, 10, 0},
                                      {20, 10, 0},
                                      {10, 10, 0},
                                      {0, 10, 0},
                                      {0, 0, 0},
                                      {10, 0, 0},
                                      {20, 0, 0},
                                      {30, 0, 0},
                                      {30, 10, 0}}));

    // Flagged borders of front faces are not ridges.
    Mesh flagged = strip;
    for (const auto& face : flagged.Faces()) {
        face->Edges = 0x0001 | 0x0040; // edge 0 FrontOnly, edge 2 Edge
    }
    EXPECT_EQ(Testing::SegmentCount(flagged.GetHideRidgeLine()), 2);
}

} // namespace
} // namespace Ostrel::Math
