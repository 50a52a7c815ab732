#pragma once

namespace System::Security::Cryptography {

/// Whom a protected text is bound to.
enum class DataProtectionScope : int {
    CurrentUser = 0,  ///< The user running the process.
    LocalMachine = 1, ///< Every user allowed to read the machine's key.
};

} // namespace System::Security::Cryptography
