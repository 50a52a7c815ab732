// Fuzzes protected text: any text protects and unprotects back to its UTF-8
// reading, and no other text (forged, damaged, or read with another entropy)
// ever unprotects to anything. The user and machine keys live in a scratch
// directory made for the run and removed at exit.
#include "FuzzInput.h"
#include "ostrel/platform/Convert.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvertProtect.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

std::string scratch;

constexpr auto Machine = StringConvert::DataProtectionScope::LocalMachine;

// The entropy of the forgery checks, which nothing is ever protected with: the
// fuzzer may replay a real text it saw compared, but never one bound to this.
const std::vector<std::uint8_t> ForgeryEntropy = {'f', 'o', 'r', 'g', 'e', 'd'};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

// A text protected here, changed at the positions and by the bits the input names.
void CheckDamaged(std::span<const std::uint8_t> changes) {
    static const std::u16string sealed = *StringConvert::Protect(u"配管 φ100", Machine, true);
    const std::vector<std::uint8_t> original = System::Convert::FromBase64String(sealed);
    std::vector<std::uint8_t> blob = original;
    for (std::size_t i = 0; i + 1 < changes.size(); i += 2) {
        blob[changes[i] % blob.size()] ^= changes[i + 1];
    }
    if (changes.size() % 2 == 1) {
        blob.resize(changes.back() % blob.size()); // truncated
    }
    const bool changed = blob != original;
    const std::optional<std::u16string> plain =
        StringConvert::Unprotect(System::Convert::ToBase64String(blob), Machine);
    Check(changed ? !plain : plain == u"配管 φ100");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    scratch = pattern;
    ::setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    ::setenv("OSTREL_MACHINE_KEY_DIR", (scratch + "/machine").c_str(), 1);
    std::atexit(RemoveScratch);
    return 0;
}

// Byte 0 picks the check and, for a round trip, how many of the next bytes are entropy.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const std::size_t entropySize = std::min<std::size_t>(data[0] >> 2, rest.size());
        const std::vector<std::uint8_t> entropy(rest.begin(),
                                                rest.begin() + static_cast<std::ptrdiff_t>(entropySize));
        const std::u16string text =
            Ostrel::Fuzz::AsUtf16(rest.data() + entropySize, rest.size() - entropySize);
        const std::optional<std::u16string> sealed =
            StringConvert::Protect(text, entropy, StringConvert::DataProtectionScope::CurrentUser, true);
        Check(sealed.has_value() == !text.empty());
        if (sealed) {
            Check(
                StringConvert::Unprotect(*sealed, entropy, StringConvert::DataProtectionScope::CurrentUser) ==
                Utf8ToUtf16(Utf16ToUtf8(text)));
            std::vector<std::uint8_t> other = entropy;
            other.push_back(0);
            Check(!StringConvert::Unprotect(*sealed, other, StringConvert::DataProtectionScope::CurrentUser));
        }
        break;
    }
    case 1:
        // Forged texts: the bytes as Base64 text, and the bytes themselves as a blob.
        Check(!StringConvert::Unprotect(std::u16string(rest.begin(), rest.end()), ForgeryEntropy, Machine));
        Check(!StringConvert::Unprotect(System::Convert::ToBase64String(rest), ForgeryEntropy, Machine));
        break;
    default:
        CheckDamaged(rest);
        break;
    }
    return 0;
}
