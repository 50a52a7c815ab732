#include "ProtectionKey.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/security/ProtectedData.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace System::Security::Cryptography {
namespace {

struct KeyPlace {
    std::string Directory;
    std::string File;
    mode_t DirectoryMode;
    mode_t FileMode;
};

[[noreturn]] void Fail(const std::string& message) {
    throw CryptographicException(message);
}

[[noreturn]] void FailErrno(const std::string& what, const std::string& path) {
    Fail(what + " \"" + path + "\": " + std::strerror(errno));
}

std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string UserConfigDirectory() {
    std::string config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = AbsoluteVariable("HOME");
        if (home.empty()) {
            Fail("Neither XDG_CONFIG_HOME nor HOME names an absolute directory for the user's key.");
        }
        config = home + "/.config";
    }
    return config;
}

KeyPlace PlaceOf(DataProtectionScope scope) {
    if (scope == DataProtectionScope::CurrentUser) {
        const std::string directory = UserConfigDirectory() + "/ostrel";
        return {directory, directory + "/protect.key", 0700, 0600};
    }
    if (scope != DataProtectionScope::LocalMachine) {
        Fail("Unknown data protection scope.");
    }
    std::string directory = AbsoluteVariable(ProtectedData::MachineKeyDirectoryVariable);
    if (directory.empty()) {
        directory = "/var/lib/ostrel";
    }
    return {directory, directory + "/machine.key", 0750, 0640};
}

void MakeDirectory(const std::string& path, mode_t mode) {
    if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) {
        FailErrno("Cannot create the key directory", path);
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        Fail("The key directory \"" + path + "\" is not a directory.");
    }
}

// A key file may be neither written by others nor read beyond its scope.
void CheckKeyFile(const struct stat& status, DataProtectionScope scope, const std::string& path) {
    if (!S_ISREG(status.st_mode)) {
        Fail("The key \"" + path + "\" is not a regular file.");
    }
    const bool user = scope == DataProtectionScope::CurrentUser;
    const mode_t forbidden = user ? 0077 : 0027;
    if ((status.st_mode & forbidden) != 0) {
        Fail("The key \"" + path + "\" may be read or written by others; refused.");
    }
    if (status.st_uid != ::geteuid() && (user || status.st_uid != 0)) {
        Fail("The key \"" + path + "\" belongs to another user; refused.");
    }
    if (status.st_size != static_cast<off_t>(ProtectionKey::Size)) {
        Fail("The key \"" + path + "\" does not hold a key.");
    }
}

void WriteAll(int fd, const unsigned char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            FailErrno("Cannot write the key", path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Writes a new key beside the final name and links it into place, so that a
// reader never sees a partial key and two processes creating at once agree on one.
void CreateKey(const KeyPlace& place) {
    std::string temporary = place.File + ".new" + std::to_string(::getpid()) + "-" +
                            std::to_string(randombytes_uniform(1000000000U));
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, place.FileMode);
    if (fd < 0) {
        FailErrno("Cannot create the key", temporary);
    }
    unsigned char key[ProtectionKey::Size];
    randombytes_buf(key, sizeof key);
    try {
        if (::fchmod(fd, place.FileMode) != 0) {
            FailErrno("Cannot set the mode of the key", temporary);
        }
        WriteAll(fd, key, sizeof key, temporary);
        if (::fsync(fd) != 0) {
            FailErrno("Cannot write the key", temporary);
        }
    } catch (...) {
        sodium_memzero(key, sizeof key);
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    sodium_memzero(key, sizeof key);
    ::close(fd);
    const int linked = ::link(temporary.c_str(), place.File.c_str());
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked != 0 && linkError != EEXIST) {
        errno = linkError;
        FailErrno("Cannot store the key", place.File);
    }
}

int OpenKey(const KeyPlace& place, bool create, DataProtectionScope scope) {
    // O_NONBLOCK: a pipe planted as the key must not stall the open.
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(place.File.c_str(), flags);
    if (fd < 0 && errno == ENOENT && create) {
        if (scope == DataProtectionScope::CurrentUser) {
            MakeDirectory(place.Directory.substr(0, place.Directory.rfind('/')), 0700);
        }
        MakeDirectory(place.Directory, place.DirectoryMode);
        CreateKey(place);
        fd = ::open(place.File.c_str(), flags);
    }
    if (fd < 0 && errno == ELOOP) {
        Fail("The key \"" + place.File + "\" is not a regular file.");
    }
    if (fd < 0) {
        FailErrno("Cannot open the key", place.File);
    }
    return fd;
}

} // namespace

ProtectionKey::ProtectionKey(DataProtectionScope scope, bool create) {
    if (sodium_init() < 0) {
        Fail("libsodium cannot be initialised.");
    }
    const KeyPlace place = PlaceOf(scope);
    const int fd = OpenKey(place, create, scope);
    struct stat status {};
    try {
        if (::fstat(fd, &status) != 0) {
            FailErrno("Cannot inspect the key", place.File);
        }
        CheckKeyFile(status, scope, place.File);
        std::size_t done = 0;
        while (done < Size) {
            const ssize_t got = ::read(fd, bytes_.data() + done, Size - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                Fail("Cannot read the key \"" + place.File + "\".");
            }
            done += static_cast<std::size_t>(got);
        }
    } catch (...) {
        ::close(fd);
        sodium_memzero(bytes_.data(), Size);
        throw;
    }
    ::close(fd);
}

ProtectionKey::~ProtectionKey() {
    sodium_memzero(bytes_.data(), Size);
}

} // namespace System::Security::Cryptography
