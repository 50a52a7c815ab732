#include "ostrel/math/core/GUID.h"

namespace Ostrel::Math {

std::u16string GUID::NewID() {
    return ToGUID(System::Guid::NewGuid());
}

std::u16string GUID::ToGUID(System::Guid guid) {
    return guid.ToString(u"N");
}

} // namespace Ostrel::Math
