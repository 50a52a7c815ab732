// Fuzzes the text readers of points and matrices: they must never crash, and
// the strict and lenient point readers must agree wherever the strict one
// succeeds.
#include "FuzzInput.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"

#include <cmath>
#include <cstdlib>

namespace {

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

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

    Matrix mat = Matrix::Scale(2, 3, 4);
    if (!Matrix::TryParse(text, mat) && !mat.IsEqual(Matrix::Scale(2, 3, 4), 0.0)) {
        std::abort();
    }
    (void)Matrix::Parse(text).ToString();
    return 0;
}
