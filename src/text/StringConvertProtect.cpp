#include "ostrel/text/StringConvertProtect.h"

#include "ostrel/platform/Convert.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/platform/security/ProtectedData.h"

#include <sodium.h>

#include <string>
#include <vector>

namespace Ostrel::Math::StringConvert {
namespace {

using System::Security::Cryptography::ProtectedData;

// Plain text in memory is wiped once it is no longer needed.
struct WipedBytes {
    std::vector<std::uint8_t> Bytes;
    ~WipedBytes() { sodium_memzero(Bytes.data(), Bytes.size()); }
};

std::vector<std::uint8_t> Utf8Bytes(std::u16string_view text) {
    std::string utf8 = System::Text::Utf16ToUtf8(text);
    std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    sodium_memzero(utf8.data(), utf8.size());
    return bytes;
}

} // namespace

std::optional<std::u16string> Protect(std::u16string_view rawValue,
                                      std::span<const std::uint8_t> optionalEntropy,
                                      DataProtectionScope scope, bool throwOnError) {
    if (rawValue.empty()) {
        return std::nullopt;
    }
    try {
        const WipedBytes plain{Utf8Bytes(rawValue)};
        return System::Convert::ToBase64String(ProtectedData::Protect(plain.Bytes, optionalEntropy, scope));
    } catch (const System::CryptographicException&) {
        if (throwOnError) {
            throw;
        }
        return std::nullopt;
    }
}

std::optional<std::u16string> Protect(std::u16string_view rawValue,
                                      std::span<const std::uint8_t> optionalEntropy,
                                      DataProtectionScope scope) {
    return Protect(rawValue, optionalEntropy, scope, false);
}

std::optional<std::u16string> Protect(std::u16string_view rawValue, DataProtectionScope scope,
                                      bool throwOnError) {
    return Protect(rawValue, {}, scope, throwOnError);
}

std::optional<std::u16string> Protect(std::u16string_view rawValue, DataProtectionScope scope) {
    return Protect(rawValue, {}, scope, false);
}

std::optional<std::u16string> Protect(std::u16string_view rawValue, bool throwOnError) {
    return Protect(rawValue, {}, DataProtectionScope::CurrentUser, throwOnError);
}

std::optional<std::u16string> Protect(std::u16string_view rawValue) {
    return Protect(rawValue, {}, DataProtectionScope::CurrentUser, false);
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                        std::span<const std::uint8_t> optionalEntropy,
                                        DataProtectionScope scope, bool throwOnError) {
    if (encryptedValue.empty()) {
        return std::nullopt;
    }
    try {
        const std::vector<std::uint8_t> blob = System::Convert::FromBase64String(encryptedValue);
        WipedBytes plain{ProtectedData::Unprotect(blob, optionalEntropy, scope)};
        return System::Text::Utf8ToUtf16(
            std::string_view(reinterpret_cast<const char*>(plain.Bytes.data()), plain.Bytes.size()));
    } catch (const System::FormatException&) {
        if (throwOnError) {
            throw;
        }
        return std::nullopt;
    } catch (const System::CryptographicException&) {
        if (throwOnError) {
            throw;
        }
        return std::nullopt;
    }
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue,
                                        std::span<const std::uint8_t> optionalEntropy,
                                        DataProtectionScope scope) {
    return Unprotect(encryptedValue, optionalEntropy, scope, false);
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue, DataProtectionScope scope,
                                        bool throwOnError) {
    return Unprotect(encryptedValue, {}, scope, throwOnError);
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue, DataProtectionScope scope) {
    return Unprotect(encryptedValue, {}, scope, false);
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue, bool throwOnError) {
    return Unprotect(encryptedValue, {}, DataProtectionScope::CurrentUser, throwOnError);
}

std::optional<std::u16string> Unprotect(std::u16string_view encryptedValue) {
    return Unprotect(encryptedValue, {}, DataProtectionScope::CurrentUser, false);
}

} // namespace Ostrel::Math::StringConvert
