#pragma once

#include "ostrel/platform/security/DataProtectionScope.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Text encrypted for the current user or the machine, as Base64 of the
/// protected UTF-8 bytes (`System::Security::Cryptography::ProtectedData`:
/// XChaCha20-Poly1305 under a per-user or per-machine key file, the entropy
/// authenticated with the text). Texts protected by Windows' data-protection
/// service of an existing installation cannot be read by this library.
/// An empty text or entropy stands for the null one.
namespace Ostrel::Math::StringConvert {

using System::Security::Cryptography::DataProtectionScope;

/// `rawValue` protected with `optionalEntropy` in `scope`, as Base64; null for
/// "". A failure (no usable key) raises `System::CryptographicException` when
/// `throwOnError`, else gives null.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue,
                                                    std::span<const std::uint8_t> optionalEntropy,
                                                    DataProtectionScope scope, bool throwOnError);
/// `Protect` without raising.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue,
                                                    std::span<const std::uint8_t> optionalEntropy,
                                                    DataProtectionScope scope);
/// `Protect` without entropy.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue, DataProtectionScope scope,
                                                    bool throwOnError);
/// `Protect` without entropy, without raising.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue, DataProtectionScope scope);
/// `Protect` for the current user without entropy.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue, bool throwOnError);
/// `Protect` for the current user without entropy, without raising.
[[nodiscard]] std::optional<std::u16string> Protect(std::u16string_view rawValue);

/// The text `Protect` protected with the same entropy and scope; null for "".
/// Invalid Base64 (`System::FormatException`) and a text that fails to
/// authenticate (tampered, truncated, another key, entropy or scope:
/// `System::CryptographicException`) raise when `throwOnError`, else give null.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                                      std::span<const std::uint8_t> optionalEntropy,
                                                      DataProtectionScope scope, bool throwOnError);
/// `Unprotect` without raising.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                                      std::span<const std::uint8_t> optionalEntropy,
                                                      DataProtectionScope scope);
/// `Unprotect` without entropy.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                                      DataProtectionScope scope, bool throwOnError);
/// `Unprotect` without entropy, without raising.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                                      DataProtectionScope scope);
/// `Unprotect` for the current user without entropy.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue, bool throwOnError);
/// `Unprotect` for the current user without entropy, without raising.
[[nodiscard]] std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue);

} // namespace Ostrel::Math::StringConvert
