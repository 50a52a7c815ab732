#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Security::Cryptography {

/// Whom a protected text is bound to.
enum class DataProtectionScope : int {
    CurrentUser = 0,  ///< The user running the process.
    LocalMachine = 1, ///< Every user allowed to read the machine's key.
};

} // namespace System::Security::Cryptography

namespace Ostrel::Math {

/// The members of `System::Security::Cryptography::DataProtectionScope`.
template <>
struct EnumNames<System::Security::Cryptography::DataProtectionScope> {
    using D = System::Security::Cryptography::DataProtectionScope;
    static constexpr std::array<EnumName<D>, 2> Values = {{
        {u"CurrentUser", D::CurrentUser},
        {u"LocalMachine", D::LocalMachine},
    }};
};

} // namespace Ostrel::Math
