#pragma once

#include "ostrel/platform/Exceptions.h"

#include <string>

namespace Ostrel::Serialization {

/// A document that does not hold a value of the requested type; `Path()` names the bad member.
class SerializationException : public System::FormatException {
public:
    /// An error at `path` (empty for the document itself) with the given reason.
    SerializationException(std::string path, const std::string& reason);

    /// Where the error lies, e.g. `value.points[12].X`; empty for the document as a whole.
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

} // namespace Ostrel::Serialization
