/*
 * Formats a box, or the lack of one, as text lines or a single line of JSON.
 */
#include "BoxOutput.h"

#include "NumberText.h"

#include "ostrel/serialization/Serialization.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace Ostrel::App {

std::string PointText(Math::Point p) {
    return Short(p.X, 6) + ',' + Short(p.Y, 6) + ',' + Short(p.Z, 6);
}

void WriteBox(const Math::Box* box, bool json, std::ostream& out) {
    if (json) {
        nlohmann::ordered_json result;
        // Null goes in first so that the key is present without a box too, and a reader of the
        // JSON can tell "none found" from a missing answer.
        result["box"] = nullptr;
        if (box != nullptr) {
            result["box"] = Serialization::ToJson(*box);
        }
        out << result.dump() << '\n';
    } else if (box != nullptr) {
        out << "center " << PointText(box->Center) << "\nnormal " << PointText(box->Normal) << "\nvector "
            << PointText(box->Vector) << "\nwidth " << Short(box->Width, 6) << "\nheight "
            << Short(box->Height, 6) << "\ndepth " << Short(box->Depth, 6) << '\n';
    }
}

} // namespace Ostrel::App
