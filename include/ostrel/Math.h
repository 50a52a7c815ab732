#pragma once

/// Everything public in Ostrel.Math.

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/PointIndex.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/platform/drawing/Point.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/Rectangle.h"
#include "ostrel/platform/drawing/RectangleF.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberFormatInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"
