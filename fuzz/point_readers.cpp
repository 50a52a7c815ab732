// Fuzzes the text readers of points and matrices: they must never crash, the
// strict and lenient point readers must agree wherever the strict one
// succeeds, and the plan and single-precision readers must read the same
// pieces as the 3D reader.
#include "FuzzInput.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/Point2D.h"
#include "ostrel/math/vector/PointF.h"

#include <cmath>
#include <cstdlib>

namespace {

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A float read directly from a piece against the double read of the same piece:
// an unreadable piece is 0 in both; a readable one is the double narrowed to
// float, or its neighbour (rounding twice may differ by one step), or 0 when it
// lies beyond the float range and the float reader refuses it.
bool SameFloat(float single, bool validDouble, double value) {
    if (!validDouble) {
        return single == 0.0f;
    }
    const float narrowed = static_cast<float>(value);
    if (std::isnan(narrowed)) {
        return std::isnan(single);
    }
    return single == narrowed || std::nextafter(narrowed, single) == single ||
           (single == 0.0f && std::isinf(narrowed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Ostrel::Math::Matrix;
    using Ostrel::Math::Point;
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data, size);

    bool validX = false, validY = false, validZ = false;
    const Point lenient = Point::Parse(text, validX, validY, validZ);
    Point strict(-1, -2, -3);
    if (Point::TryParse(text, strict)) {
        if (!validX || !validY || !validZ || !SameValue(strict.X, lenient.X) || !SameValue(strict.Y, lenient.Y) ||
            !SameValue(strict.Z, lenient.Z)) {
            std::abort();
        }
    } else if (!(strict == Point(-1, -2, -3))) {
        std::abort(); // a failed TryParse must leave its target alone
    }
    (void)Point::Parse(text);

    using Ostrel::Math::Point2D;
    using Ostrel::Math::PointF;
    const Point2D plan = Point2D::Parse(text);
    if (!SameValue(plan.X, lenient.X) || !SameValue(plan.Y, lenient.Y)) {
        std::abort();
    }
    (void)plan.ToString();
    const PointF single = PointF::Parse(text);
    if (!SameFloat(single.X, validX, lenient.X) || !SameFloat(single.Y, validY, lenient.Y) ||
        !SameFloat(single.Z, validZ, lenient.Z)) {
        std::abort();
    }
    (void)single.ToString();

    Matrix mat = Matrix::Scale(2, 3, 4);
    if (!Matrix::TryParse(text, mat) && !mat.IsEqual(Matrix::Scale(2, 3, 4), 0.0)) {
        std::abort();
    }
    (void)Matrix::Parse(text).ToString();
    return 0;
}
