#pragma once

#include "SvgWriter.h"

#include "ostrel/math/collection/PointFArray.h"

#include <vector>

namespace Ostrel::App {

/// Draws hidden-line work into the current view of `svg`: the visible polylines solid, the
/// hidden ones dashed, each as a layer with a legend entry. Z is dropped (view coordinates).
void DrawHiddenLines(SvgWriter& svg, const std::vector<Math::PointFArray>& visible,
                     const std::vector<Math::PointFArray>& hidden);

/// The number of segments in `lines`.
[[nodiscard]] int SegmentCount(const std::vector<Math::PointFArray>& lines);

} // namespace Ostrel::App
