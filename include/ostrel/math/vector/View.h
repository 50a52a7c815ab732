#pragma once

#include "ostrel/platform/EnumNames.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"

#include <cstdint>
#include <type_traits>

namespace Ostrel::Math {

/// A viewing orientation of the drawing: where the eye stands around the model,
/// how high it looks from, and how the picture is turned on the screen.
///
/// View coordinates have X to the right of the screen, Y up the screen and Z
/// toward the eye. All angles are in degrees.
struct View {
    /// The standard views.
    enum class Plane : std::int32_t {
        None = 0,   ///< Not a standard view.
        Top = 1,    ///< Looking down −Z.
        Bottom = 2, ///< Looking up +Z.
        Left = 3,   ///< The eye on the −X side.
        Right = 4,  ///< The eye on the +X side.
        Front = 5,  ///< The eye on the −Y side.
        Back = 6,   ///< The eye on the +Y side.
    };

    /// The world axes a standard view looks along.
    enum class Axis : std::int32_t {
        None = 0, ///< No axis.
        X = 1,    ///< The X axis.
        Y = 2,    ///< The Y axis.
        Z = 3,    ///< The Z axis.
    };

    double Direction =
        0.0; ///< Bearing of the eye around the model (as `Point::Direction`): 0 from −Y, 90 from +X.
    double Elevation = 0.0; ///< Line of sight from straight above: 0 down, 90 horizontal, 180 up.
    double Rotate =
        0.0; ///< Rotation of the picture about the line of sight, counter-clockwise on the screen.

    /// The top view.
    constexpr View() = default;
    /// The view with these three angles.
    constexpr View(double direction, double elevation, double rotate)
        : Direction(direction), Elevation(elevation), Rotate(rotate) {}

    /// World to view coordinates: `RotationZ(Rotate) × RotationX(−Elevation) × RotationZ(−Direction)`.
    [[nodiscard]] Math::Matrix Matrix() const;
    /// View to world coordinates: `RotationZ(Direction) × RotationX(Elevation) × RotationZ(−Rotate)`.
    [[nodiscard]] Math::Matrix InverseMatrix() const;
    /// The standard view nearest to this one (within 5° of horizontal counts as a side view).
    [[nodiscard]] Plane BasePlane() const;
    /// The world axis the nearest standard view looks along.
    [[nodiscard]] Axis BaseAxis() const;

    /// The world direction of the screen's X axis (to the right) in a standard view; (0, 0, 0) for `None`.
    [[nodiscard]] static Point GetXVector(Plane plane);
    /// The world direction of the screen's Y axis (up) in a standard view; (0, 0, 0) for `None`.
    [[nodiscard]] static Point GetYVector(Plane plane);

    /// Exact equality of the three angles.
    friend constexpr bool operator==(View a, View b) {
        return a.Direction == b.Direction && a.Elevation == b.Elevation && a.Rotate == b.Rotate;
    }
};

static_assert(std::is_trivially_copyable_v<View> && std::is_standard_layout_v<View>);

/// The members of `View::Plane`.
template <>
struct EnumNames<View::Plane> {
    static constexpr std::array<EnumName<View::Plane>, 7> Values = {{
        {u"None", View::Plane::None},
        {u"Top", View::Plane::Top},
        {u"Bottom", View::Plane::Bottom},
        {u"Left", View::Plane::Left},
        {u"Right", View::Plane::Right},
        {u"Front", View::Plane::Front},
        {u"Back", View::Plane::Back},
    }};
};

/// The members of `View::Axis`.
template <>
struct EnumNames<View::Axis> {
    static constexpr std::array<EnumName<View::Axis>, 4> Values = {{
        {u"None", View::Axis::None},
        {u"X", View::Axis::X},
        {u"Y", View::Axis::Y},
        {u"Z", View::Axis::Z},
    }};
};

} // namespace Ostrel::Math
