#include "ostrel/math/core/Angle.h"

#include "ostrel/math/core/Calc.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Ostrel::Math {

namespace {

// For ordinary magnitudes the whole-turn adjustment below needs at most two extra
// turns; beyond about 1e17 degrees a turn is smaller than the spacing of doubles and
// adding one changes nothing, so the loops stop after a few steps.
constexpr int MaximumTurnSteps = 4;

// Moves `raw` (in (-180, 180]) by whole turns onto the turn of `degree`.
double OntoTurnOf(double degree, double raw) {
    if (!std::isfinite(degree) || !std::isfinite(raw)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double result = raw;
    if (degree > 0.0) {
        if (result < 0.0) {
            result += 360.0;
        }
        const double k = std::trunc(degree / 360.0) - 1.0;
        if (k > 0.0) {
            result += k * 360.0;
        }
        for (int step = 0; step < MaximumTurnSteps && degree - result > 180.0; ++step) {
            result += 360.0;
        }
    } else if (degree < 0.0) {
        if (result > 0.0) {
            result -= 360.0;
        }
        const double k = 1.0 - std::trunc(std::abs(degree) / 360.0);
        if (k < 0.0) {
            result += k * 360.0;
        }
        for (int step = 0; step < MaximumTurnSteps && degree - result <= -180.0; ++step) {
            result -= 360.0;
        }
    }
    return result;
}

} // namespace

double Angle::ToRadian(double degree) {
    return (degree / 180.0) * std::numbers::pi;
}

double Angle::ToDegree(double radian) {
    return (radian / std::numbers::pi) * 180.0;
}

double Angle::Revise360(double degree) {
    // From 2^53 degrees on, trunc(degree / 360) * 360 is rounded and the difference
    // is no remainder at all; fmod gives the exact one there. Below, both agree up to
    // the whole turn that the two corrections after it restore.
    double r = 0.0;
    if (std::abs(degree) >= 0x1p53) {
        r = std::fmod(degree, 360.0);
    } else {
        r = degree - std::trunc(degree / 360.0) * 360.0;
    }
    if (r < 0.0) {
        r += 360.0;
    }
    if (r >= 360.0) {
        r -= 360.0;
    }
    return r;
}

double Angle::Revise(double degree) {
    const double r = Revise360(degree);
    return r > 180.0 ? r - 360.0 : r;
}

double Angle::ReviseHalf(double degree) {
    const double r = Revise(degree);
    if (r > 90.0) {
        return r - 180.0;
    }
    if (r < -90.0) {
        return r + 180.0;
    }
    return r;
}

double Angle::ReviseHalf180(double degree) {
    const double r = Revise360(degree);
    return r >= 180.0 ? r - 180.0 : r;
}

double Angle::ToEccentric(double xRadius, double yRadius, double degree) {
    const double theta = ToRadian(degree);
    const double raw = ToDegree(std::atan2(std::sin(theta) * xRadius, std::cos(theta) * yRadius));
    return OntoTurnOf(degree, raw);
}

double Angle::ToPolarc(double xRadius, double yRadius, double degree) {
    const double theta = ToRadian(degree);
    const double raw = ToDegree(std::atan2(std::sin(theta) * yRadius, std::cos(theta) * xRadius));
    return OntoTurnOf(degree, raw);
}

bool Angle::IsNear(double degree1, double degree2, double epsilon) {
    return std::abs(degree1 - degree2) < epsilon;
}

bool Angle::IsNear(double degree1, double degree2) {
    return IsNear(degree1, degree2, Epsilon);
}

bool Angle::IsInRange(double startDegree, double sweepDegree, double degree, double epsilon) {
    if (std::abs(startDegree - degree) < epsilon) {
        return true;
    }
    const double end = startDegree + sweepDegree;
    if (std::abs(end - degree) < epsilon) {
        return true;
    }
    if (sweepDegree > 0.0) {
        return startDegree < degree && degree < end;
    }
    if (sweepDegree < 0.0) {
        return end < degree && degree < startDegree;
    }
    return false;
}

bool Angle::IsInRange(double startDegree, double sweepDegree, double degree) {
    return IsInRange(startDegree, sweepDegree, degree, Epsilon);
}

double Angle::GetSweepAngle(double startAngle, double endAngle) {
    const double s = Revise360(startAngle);
    const double e = Revise360(endAngle);
    return s > e ? e + 360.0 - s : e - s;
}

double Angle::Round(double degree) {
    return Calc::Round(degree, 3);
}

double Angle::ReviseAngleTo90Multiple(double angle) {
    const double r = Revise(angle);
    const double q = Revise360(angle);
    if (-45.0 < r && r <= 45.0) {
        return 0.0;
    }
    if (45.0 < q && q <= 135.0) {
        return 90.0;
    }
    if (135.0 < q && q <= 225.0) {
        return 180.0;
    }
    return 270.0;
}

} // namespace Ostrel::Math
