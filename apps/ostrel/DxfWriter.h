#pragma once

#include "ostrel/math/vector/Point2D.h"

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::App {

/// A plan drawing written as an AutoCAD R12 ASCII DXF file: one POLYLINE entity per outline
/// or polyline, on named layers, in model millimetres (Z = 0). R12 is read by every CAD
/// program; its polylines carry no width or style, so layers are the only distinction.
class DxfWriter {
public:
    /// Adds a polyline through `points` on `layer` (letters, digits, '_' and '-'); `closed`
    /// joins the last point to the first.
    void Polyline(const std::string& layer, std::span<const Math::Point2D> points, bool closed);

    /// Writes the file: a header naming the version and the extent, a layer table with every
    /// layer used, and the entities. Throws `std::invalid_argument` for a coordinate that is not
    /// finite.
    void Write(std::ostream& out) const;

private:
    struct Entity {
        std::string layer;
        std::vector<Math::Point2D> points;
        bool closed = false;
    };
    std::vector<Entity> entities_;
};

} // namespace Ostrel::App
