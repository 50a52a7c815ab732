/*
 * Exercises sealing text with key files on disk, and checks that it opens again only with the same
 * entropy, scope and key. Each test gets its own temporary home, and two environment variables
 * point the user key and the machine key into it. The first successful Protect in a scope creates
 * that scope's key file, so tests that alter a key or a text seal something first. A failure comes
 * back as null, or as an exception when the trailing argument is true, and many cases check both
 * forms.
 */
#include "ostrel/text/StringConvertProtect.h"

#include "ostrel/platform/Convert.h"
#include "ostrel/platform/Exceptions.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
namespace fs = std::filesystem;
using Ostrel::Testing::ScopedEnvironment;
using Ostrel::Testing::TemporaryDirectory;
using StringConvert::DataProtectionScope;

const std::u16string Secret = u"配管 DB password φ100";
const std::vector<std::uint8_t> Entropy = {1, 2, 3, 4};
const std::vector<std::uint8_t> OtherEntropy = {1, 2, 3, 5};

// Keys live in a temporary configuration and machine directory of each test.
class StringConvertProtectTest : public testing::Test {
protected:
    TemporaryDirectory home_;
    // Members are initialised in declaration order, so home_ has to stay above the two variables
    // that take their paths from it. They are also destroyed before it.
    ScopedEnvironment config_{"XDG_CONFIG_HOME", (home_.Path() / "config").string()};
    ScopedEnvironment machine_{"OSTREL_MACHINE_KEY_DIR", (home_.Path() / "machine").string()};

    [[nodiscard]] fs::path UserKey() const { return home_.Path() / "config" / "ostrel" / "protect.key"; }
    [[nodiscard]] fs::path MachineKey() const { return home_.Path() / "machine" / "machine.key"; }

    static unsigned Mode(const fs::path& path) {
        // lstat describes a link itself rather than its target. The mask drops the file type but
        // keeps the setuid, setgid and sticky bits, so a comparison with 0600 fails on those too.
        // If lstat fails, the expectation is recorded and the zeroed status gives mode 0.
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0);
        return status.st_mode & 07777U;
    }

    // The protected text with `change` applied to its bytes, as Base64 again.
    template <typename Change>
    static std::u16string Altered(const std::u16string& text, Change change) {
        // The change is made on decoded bytes because editing the Base64 characters could break
        // the encoding, and the test would then meet a format error instead of a failed check of
        // the content.
        std::vector<std::uint8_t> bytes = System::Convert::FromBase64String(text);
        change(bytes);
        return System::Convert::ToBase64String(bytes);
    }
};

TEST_F(StringConvertProtectTest, RoundTripsInEachScopeWithItsOwnKeyFile) {
    for (const DataProtectionScope scope :
         {DataProtectionScope::CurrentUser, DataProtectionScope::LocalMachine}) {
        const std::optional<std::u16string> sealed = StringConvert::Protect(Secret, Entropy, scope, true);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->find(u"password"), std::u16string::npos);
        EXPECT_EQ(StringConvert::Unprotect(*sealed, Entropy, scope, true), Secret);
        EXPECT_NE(StringConvert::Protect(Secret, Entropy, scope), sealed); // a fresh nonce each time
    }
    // The user key and its directory are open to the owner alone, while the machine key may also
    // be read by its group.
    EXPECT_EQ(Mode(UserKey()), 0600U);
    EXPECT_EQ(Mode(UserKey().parent_path()), 0700U);
    EXPECT_EQ(Mode(MachineKey()), 0640U);
    EXPECT_EQ(fs::file_size(UserKey()), 32U);

    // Without entropy or scope the current user's scope applies, so the text opens through the
    // short overloads and through the one that names CurrentUser.
    const std::optional<std::u16string> plain = StringConvert::Protect(u"x");
    ASSERT_TRUE(plain);
    EXPECT_EQ(StringConvert::Unprotect(*plain), u"x");
    EXPECT_EQ(StringConvert::Unprotect(*plain, DataProtectionScope::CurrentUser), u"x");
    EXPECT_EQ(StringConvert::Unprotect(*plain, true), u"x");
}

// Threads that find no key at once all end up with the one that was stored.
TEST_F(StringConvertProtectTest, ConcurrentFirstUsesAgreeOnOneKey) {
    constexpr int threadCount = 8;
    // Sized before the threads start, so each thread writes to its own element and the vector
    // never reallocates under them. That is why no lock is needed.
    std::vector<std::optional<std::u16string>> sealed(threadCount);
    {
        // The jthread destructors join at the end of this block, so every result is written before
        // the loop below reads it.
        std::vector<std::jthread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back(
                [&sealed, i] { sealed[static_cast<std::size_t>(i)] = StringConvert::Protect(Secret); });
        }
    }
    for (const std::optional<std::u16string>& text : sealed) {
        ASSERT_TRUE(text);
        // A thread that had sealed with a key other than the stored one would have produced a text
        // that does not open here.
        EXPECT_EQ(StringConvert::Unprotect(*text), Secret);
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry :
         fs::directory_iterator(UserKey().parent_path())) {
        ++files;
    }
    EXPECT_EQ(files, 1U); // no temporary key left behind
}

TEST_F(StringConvertProtectTest, EmptyTextIsNull) {
    EXPECT_EQ(StringConvert::Protect(u""), std::nullopt);
    EXPECT_EQ(StringConvert::Protect(u"", Entropy, DataProtectionScope::CurrentUser, true), std::nullopt);
    EXPECT_EQ(StringConvert::Unprotect(u"", true), std::nullopt);
    // Empty text returns null before a key is needed, even in the throwing form, so no key file
    // appears.
    EXPECT_FALSE(fs::exists(UserKey()));
}

// Every damaged or mismatched text fails; it never decodes to other text.
TEST_F(StringConvertProtectTest, TamperedTextsFail) {
    const DataProtectionScope user = DataProtectionScope::CurrentUser;
    // Secret is not empty and a failure would throw, so the result can be dereferenced directly.
    const std::u16string sealed = *StringConvert::Protect(Secret, Entropy, user, true);
    ASSERT_TRUE(StringConvert::Protect(Secret, DataProtectionScope::LocalMachine)); // both keys exist
    const std::size_t size = System::Convert::FromBase64String(sealed).size();
    std::vector<std::u16string> bad;
    // For every position one text has a single bit flipped and another is cut to that length. The
    // bit moves with the position: byte 0 flips bit 0, byte 9 flips bit 1. With the extended text
    // below that makes 2 * size + 1 bad texts.
    for (std::size_t i = 0; i < size; ++i) {
        bad.push_back(Altered(
            sealed, [i](std::vector<std::uint8_t>& b) { b[i] ^= static_cast<std::uint8_t>(1U << (i % 8)); }));
        bad.push_back(Altered(sealed, [i](std::vector<std::uint8_t>& b) { b.resize(i); }));
    }
    bad.push_back(Altered(sealed, [](std::vector<std::uint8_t>& b) { b.push_back(0); }));
    for (const std::u16string& text : bad) {
        EXPECT_EQ(StringConvert::Unprotect(text, Entropy, user), std::nullopt);
        // Cutting to length 0 leaves an empty text, which gives null even in the throwing form, so
        // only the others must throw.
        if (!text.empty()) {
            EXPECT_THROW((void)StringConvert::Unprotect(text, Entropy, user, true),
                         System::CryptographicException);
        }
    }
    EXPECT_EQ(StringConvert::Unprotect(sealed, OtherEntropy, user), std::nullopt);
    EXPECT_EQ(StringConvert::Unprotect(sealed, user), std::nullopt);
    // The machine key exists by now, so this fails because of the scope and not because a key file
    // is absent.
    EXPECT_EQ(StringConvert::Unprotect(sealed, Entropy, DataProtectionScope::LocalMachine), std::nullopt);
    EXPECT_THROW((void)StringConvert::Unprotect(sealed, OtherEntropy, user, true),
                 System::CryptographicException);
    EXPECT_THROW((void)StringConvert::Unprotect(sealed, Entropy, DataProtectionScope::LocalMachine, true),
                 System::CryptographicException);
}

TEST_F(StringConvertProtectTest, AnotherKeyCannotReadIt) {
    const std::u16string sealed = *StringConvert::Protect(Secret, DataProtectionScope::CurrentUser, true);
    // Protect reuses a stored key, so the old file has to go before the next call can create a
    // different one.
    fs::remove(UserKey());
    ASSERT_TRUE(StringConvert::Protect(u"new key", true)); // a new random key
    EXPECT_EQ(StringConvert::Unprotect(sealed), std::nullopt);
    EXPECT_THROW((void)StringConvert::Unprotect(sealed, true), System::CryptographicException);
}

TEST_F(StringConvertProtectTest, InvalidBase64IsAFormatError) {
    EXPECT_EQ(StringConvert::Unprotect(u"not base64!"), std::nullopt);
    // No key exists yet in this test, so a format error rather than a cryptographic one shows that
    // decoding comes before the key lookup.
    EXPECT_THROW((void)StringConvert::Unprotect(u"not base64!", true), System::FormatException);
}

TEST_F(StringConvertProtectTest, UnprotectDoesNotCreateAKey) {
    const std::u16string sealed = *StringConvert::Protect(Secret, true);
    fs::remove(UserKey());
    EXPECT_THROW((void)StringConvert::Unprotect(sealed, true), System::CryptographicException);
    // A newly made key could not open text sealed earlier, so a missing key is reported and
    // nothing is written.
    EXPECT_FALSE(fs::exists(UserKey()));
}

TEST_F(StringConvertProtectTest, UnsafeKeyFilesAreRefused) {
    const std::u16string sealed = *StringConvert::Protect(Secret, true);
    // The valid key bytes are kept so that the link case below points at good content and can be
    // refused only for being a link.
    const std::string key = [&] {
        std::ifstream in(UserKey(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Expects the file now at UserKey() to be refused for sealing and for opening. Protect must
    // not replace it with a new key either, and the trace names the failing case.
    const auto refused = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(StringConvert::Protect(Secret), std::nullopt);
        EXPECT_THROW((void)StringConvert::Protect(Secret, true), System::CryptographicException);
        EXPECT_THROW((void)StringConvert::Unprotect(sealed, true), System::CryptographicException);
    };
    fs::permissions(UserKey(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    refused("group-readable");
    fs::permissions(UserKey(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    refused("world-readable");
    fs::remove(UserKey());
    const fs::path target = home_.Write("elsewhere.key", key);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, UserKey());
    refused("a link");
    fs::remove(UserKey());
    // Opening a pipe for reading normally blocks until a writer appears, so code that opened it
    // that way would hang here instead of failing.
    ASSERT_EQ(::mkfifo(UserKey().c_str(), 0600), 0);
    refused("a pipe");
    fs::remove(UserKey());
    fs::create_directory(UserKey());
    refused("a directory");
    fs::remove(UserKey());
    // Half of the 32 key bytes. The permissions are set back to owner only, so the length is the
    // one thing wrong.
    home_.Write("config/ostrel/protect.key", key.substr(0, 16));
    fs::permissions(UserKey(), fs::perms::owner_read | fs::perms::owner_write);
    refused("a short key");

    // The machine key may be read by its group, never by others.
    const std::u16string machineSealed =
        *StringConvert::Protect(Secret, DataProtectionScope::LocalMachine, true);
    // Adds to the existing mode instead of replacing it, turning 0640 into 0644.
    fs::permissions(MachineKey(), fs::perms::others_read, fs::perm_options::add);
    EXPECT_THROW((void)StringConvert::Unprotect(machineSealed, DataProtectionScope::LocalMachine, true),
                 System::CryptographicException);
}

TEST_F(StringConvertProtectTest, ARelativeOrMissingConfigurationDirectoryFallsBackToHome) {
    // A relative path is not used as the configuration directory, so the key goes to .config below
    // HOME.
    const ScopedEnvironment relative("XDG_CONFIG_HOME", std::string("relative/dir"));
    const ScopedEnvironment home("HOME", home_.Path().string());
    ASSERT_TRUE(StringConvert::Protect(Secret, true));
    EXPECT_TRUE(fs::exists(home_.Path() / ".config" / "ostrel" / "protect.key"));
    // With HOME unset as well, no place for the key is left and Protect throws. The three
    // overrides are undone in reverse order at the end of the test.
    const ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_THROW((void)StringConvert::Protect(Secret, true), System::CryptographicException);
}

} // namespace
