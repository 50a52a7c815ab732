#include "ostrel/math/vector/View.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <limits>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

TEST(ViewClassify, BasePlaneAndAxis) {
    struct Case {
        View view;
        View::Plane plane;
        View::Axis axis;
    };
    const Case cases[] = {
        {{0, 0, 0}, View::Plane::Top, View::Axis::Z},
        {{0, 80, 0}, View::Plane::Top, View::Axis::Z},
        {{0, 84.9, 0}, View::Plane::Top, View::Axis::Z},
        {{0, 85, 0}, View::Plane::Front, View::Axis::Y},
        {{0, 90, 0}, View::Plane::Front, View::Axis::Y},
        {{0, 95, 0}, View::Plane::Front, View::Axis::Y},
        {{0, 95.1, 0}, View::Plane::Bottom, View::Axis::Z},
        {{0, 100, 0}, View::Plane::Bottom, View::Axis::Z},
        {{90, 90, 0}, View::Plane::Right, View::Axis::X},
        {{-90, 90, 0}, View::Plane::Left, View::Axis::X},
        {{180, 90, 0}, View::Plane::Back, View::Axis::Y},
        {{-135, 90, 0}, View::Plane::Back, View::Axis::Y},
        {{135, 90, 0}, View::Plane::Back, View::Axis::Y},
        {{45, 90, 0}, View::Plane::Front, View::Axis::Y},
        {{45.1, 90, 0}, View::Plane::Right, View::Axis::X},
        {{-45, 90, 0}, View::Plane::Front, View::Axis::Y},
        {{-45.1, 90, 0}, View::Plane::Left, View::Axis::X},
        {{450, 90, 0}, View::Plane::Right, View::Axis::X},
        // The elevation's magnitude counts, after folding into (−180, 180].
        {{0, -90, 0}, View::Plane::Front, View::Axis::Y},
        {{0, 270, 0}, View::Plane::Front, View::Axis::Y},
        {{0, -170, 0}, View::Plane::Bottom, View::Axis::Z},
        {{0, 360, 0}, View::Plane::Top, View::Axis::Z},
        // The picture's rotation does not change the view.
        {{90, 90, 33}, View::Plane::Right, View::Axis::X},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.view.BasePlane(), c.plane) << c.view.Direction << "/" << c.view.Elevation;
        EXPECT_EQ(c.view.BaseAxis(), c.axis) << c.view.Direction << "/" << c.view.Elevation;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(View(nan, nan, 0).BasePlane(), View::Plane::None);
}

TEST(ViewMatrix, WorldToScreen) {
    EXPECT_TRUE(View().Matrix().IsEqual(Matrix::Identity, 0.0));
    EXPECT_TRUE(View(0, 0, 0).InverseMatrix().IsEqual(Matrix::Identity, 0.0));

    // Front view: the eye on the −Y side.
    const Matrix front = View(0, 90, 0).Matrix();
    ExpectPointNear(front.MultiplyTo({0, 0, 1}), {0, 1, 0});
    ExpectPointNear(front.MultiplyTo({0, -1, 0}), {0, 0, 1});
    ExpectPointNear(front.MultiplyTo({1, 0, 0}), {1, 0, 0});
    // Right view: the eye on the +X side.
    const Matrix right = View(90, 90, 0).Matrix();
    ExpectPointNear(right.MultiplyTo({0, 1, 0}), {1, 0, 0});
    ExpectPointNear(right.MultiplyTo({1, 0, 0}), {0, 0, 1});
    // The picture turned 90° counter-clockwise: world +X now points up the screen.
    ExpectPointNear(View(0, 0, 90).Matrix().MultiplyTo({1, 0, 0}), {0, 1, 0});

    const View oblique(30, 40, 50);
    EXPECT_TRUE((oblique.Matrix() * oblique.InverseMatrix()).IsEqual(Matrix::Identity, 1e-12));
    EXPECT_TRUE((oblique.InverseMatrix() * oblique.Matrix()).IsEqual(Matrix::Identity, 1e-12));
}

TEST(ViewMatrix, StandardScreenAxesMatchTheInverseMatrix) {
    struct Case {
        View::Plane plane;
        View view;
    };
    const Case cases[] = {
        {View::Plane::Top, {0, 0, 0}},     {View::Plane::Bottom, {0, 180, 0}},
        {View::Plane::Left, {-90, 90, 0}}, {View::Plane::Right, {90, 90, 0}},
        {View::Plane::Front, {0, 90, 0}},  {View::Plane::Back, {180, 90, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.view.BasePlane(), c.plane);
        const Matrix toWorld = c.view.InverseMatrix();
        ExpectPointNear(View::GetXVector(c.plane), toWorld.MultiplyTo(Point::XVector));
        ExpectPointNear(View::GetYVector(c.plane), toWorld.MultiplyTo(Point::YVector));
    }
    EXPECT_EQ(View::GetXVector(View::Plane::None), Point::Empty);
    EXPECT_EQ(View::GetYVector(View::Plane::None), Point::Empty);
    EXPECT_EQ(View::GetXVector(static_cast<View::Plane>(42)), Point::Empty);
    EXPECT_EQ(View::GetYVector(static_cast<View::Plane>(-1)), Point::Empty);
}

TEST(ViewCompare, ExactEquality) {
    EXPECT_TRUE(View(1, 2, 3) == View(1, 2, 3));
    EXPECT_TRUE(View(1, 2, 3) != View(1, 2, 3.0000001));
    EXPECT_TRUE(View(0, 0, 0) != View(360, 0, 0));
}

} // namespace
} // namespace Ostrel::Math
