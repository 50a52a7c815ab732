#pragma once

#include "ostrel/platform/security/DataProtectionScope.h"

#include <array>
#include <cstdint>

namespace System::Security::Cryptography {

/// A scope's 32-byte key, wiped from memory when it goes.
class ProtectionKey {
public:
    static constexpr std::size_t Size = 32;

    /// The scope's key read from its file; with `create`, a new random key is
    /// written first when there is none. `CryptographicException` when the file
    /// is missing (without `create`), unsafe (see `ProtectedData`) or unreadable.
    ProtectionKey(DataProtectionScope scope, bool create);
    ~ProtectionKey();
    ProtectionKey(const ProtectionKey&) = delete;
    ProtectionKey& operator=(const ProtectionKey&) = delete;

    /// The key bytes.
    [[nodiscard]] const unsigned char* Data() const noexcept { return bytes_.data(); }

private:
    std::array<unsigned char, Size> bytes_{};
};

} // namespace System::Security::Cryptography
