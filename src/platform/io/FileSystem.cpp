#include "ostrel/platform/io/FileSystem.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/platform/io/Path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace System::IO::FileSystem {
namespace {

// A drive or UNC root names no place on this system; it must not be read as a
// relative path («C:/a») below the current directory.
bool HasForeignRoot(std::u16string_view path) {
    return Path::GetPathRoot(path).size() >= 2;
}

std::string ErrorText(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

} // namespace

std::string ToNativePath(std::u16string_view path) {
    std::string native = Text::Utf16ToUtf8(path);
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

bool FileExists(std::u16string_view path) {
    struct stat status {};
    return !path.empty() && !HasForeignRoot(path) && ::stat(ToNativePath(path).c_str(), &status) == 0 &&
           !S_ISDIR(status.st_mode);
}

bool EntryExists(std::u16string_view path) {
    struct stat status {};
    return !path.empty() && !HasForeignRoot(path) && ::lstat(ToNativePath(path).c_str(), &status) == 0;
}

std::vector<std::uint8_t> ReadFirstBytes(std::u16string_view path, std::size_t count) {
    const std::string native = ToNativePath(path);
    if (HasForeignRoot(path)) {
        throw IOException("No such file on this system: \"" + native + "\"");
    }
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw IOException(ErrorText("Cannot open", native, errno));
    }
    std::vector<std::uint8_t> bytes(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, bytes.data() + done, count - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw IOException(ErrorText("Cannot read", native, error));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

} // namespace System::IO::FileSystem
