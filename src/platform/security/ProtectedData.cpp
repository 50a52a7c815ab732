#include "ostrel/platform/security/ProtectedData.h"

#include "ProtectionKey.h"
#include "ostrel/platform/Exceptions.h"

#include <sodium.h>

#include <string_view>

namespace System::Security::Cryptography {
namespace {

// Layout of a protected blob: version, nonce, ciphertext with its tag.
constexpr unsigned char FormatVersion = 1;
constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t HeaderSize = 1 + NonceSize;
constexpr std::string_view Context = "ostrel-protect";

static_assert(ProtectionKey::Size == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// The authenticated data: a context label, the format version, the scope and the caller's entropy.
std::vector<unsigned char> AdditionalData(std::span<const std::uint8_t> entropy, DataProtectionScope scope) {
    std::vector<unsigned char> data(Context.begin(), Context.end());
    data.push_back(FormatVersion);
    data.push_back(static_cast<unsigned char>(scope));
    data.insert(data.end(), entropy.begin(), entropy.end());
    return data;
}

} // namespace

std::vector<std::uint8_t> ProtectedData::Protect(std::span<const std::uint8_t> userData,
                                                 std::span<const std::uint8_t> optionalEntropy,
                                                 DataProtectionScope scope) {
    const ProtectionKey key(scope, true);
    const std::vector<unsigned char> additional = AdditionalData(optionalEntropy, scope);
    std::vector<std::uint8_t> blob(HeaderSize + userData.size() + TagSize);
    blob[0] = FormatVersion;
    randombytes_buf(blob.data() + 1, NonceSize);
    unsigned long long written = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(blob.data() + HeaderSize, &written, userData.data(),
                                                   userData.size(), additional.data(), additional.size(),
                                                   nullptr, blob.data() + 1, key.Data()) != 0) {
        throw CryptographicException("The data cannot be protected.");
    }
    blob.resize(HeaderSize + written);
    return blob;
}

std::vector<std::uint8_t> ProtectedData::Unprotect(std::span<const std::uint8_t> encryptedData,
                                                   std::span<const std::uint8_t> optionalEntropy,
                                                   DataProtectionScope scope) {
    if (encryptedData.size() < HeaderSize + TagSize || encryptedData[0] != FormatVersion) {
        throw CryptographicException("The data is not protected data of this library.");
    }
    const ProtectionKey key(scope, false);
    const std::vector<unsigned char> additional = AdditionalData(optionalEntropy, scope);
    std::vector<std::uint8_t> plain(encryptedData.size() - HeaderSize - TagSize);
    unsigned long long read = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            plain.data(), &read, nullptr, encryptedData.data() + HeaderSize,
            encryptedData.size() - HeaderSize, additional.data(), additional.size(), encryptedData.data() + 1,
            key.Data()) != 0) {
        sodium_memzero(plain.data(), plain.size());
        throw CryptographicException("The protected data is damaged, or was protected with another key, "
                                     "entropy or scope.");
    }
    plain.resize(read);
    return plain;
}

} // namespace System::Security::Cryptography
