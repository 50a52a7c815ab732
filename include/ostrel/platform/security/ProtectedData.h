#pragma once

#include "ostrel/platform/security/DataProtectionScope.h"

#include <cstdint>
#include <span>
#include <vector>

namespace System::Security::Cryptography {

/// Authenticated encryption of data bound to the current user or to the
/// machine, standing in for Windows' data-protection service: libsodium's
/// XChaCha20-Poly1305 with a random nonce per call, under a 32-byte key kept in
/// a file.
///
/// - Current user: `$XDG_CONFIG_HOME/ostrel/protect.key` (or
///   `$HOME/.config/ostrel/protect.key`), created on first use with mode 0600
///   in a directory of mode 0700. A key file that is not a regular file (a
///   link, a pipe), that another user owns, or that group or others may read
///   or write is refused.
/// - Local machine: `machine.key` in the directory named by the environment
///   variable `OSTREL_MACHINE_KEY_DIR` (default `/var/lib/ostrel`), created
///   with mode 0640 so that the owning group may read it. A file others may
///   read, that group or others may write, or that neither root nor the
///   current user owns is refused.
///
/// The optional entropy and the scope are authenticated with the data: a
/// wrong entropy, scope or key, a changed bit or a shortened text all fail
/// with `CryptographicException`. Protecting never reuses a nonce, so equal
/// data gives different output each time. Data protected by Windows' own
/// service cannot be read here, nor the other way round.
class ProtectedData {
public:
    /// The environment variable naming the machine key's directory.
    static constexpr const char* MachineKeyDirectoryVariable = "OSTREL_MACHINE_KEY_DIR";

    /// `userData` encrypted under the scope's key (created when missing), with
    /// `optionalEntropy` as additional authenticated data.
    [[nodiscard]] static std::vector<std::uint8_t> Protect(std::span<const std::uint8_t> userData,
                                                           std::span<const std::uint8_t> optionalEntropy,
                                                           DataProtectionScope scope);
    /// The data `Protect` encrypted with the same entropy and scope.
    [[nodiscard]] static std::vector<std::uint8_t> Unprotect(std::span<const std::uint8_t> encryptedData,
                                                             std::span<const std::uint8_t> optionalEntropy,
                                                             DataProtectionScope scope);
};

} // namespace System::Security::Cryptography
