#include "ostrel/math/core/HashCode.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/StringFormat.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace Ostrel::Math {
namespace {

// Four bytes of the kernel's cryptographically strong random source, read as a
// little-endian unsigned integer. Interrupted reads are retried a bounded number
// of times; should the source stay unavailable, the clock stands in, which keeps
// hashing working with a weaker seed.
std::uint32_t RandomSeed() {
    unsigned char bytes[4] = {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const ssize_t got = getrandom(bytes, sizeof bytes, 0);
        if (got == static_cast<ssize_t>(sizeof bytes)) {
            return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                   static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        }
        if (got < 0 && errno != EINTR && errno != EAGAIN) {
            break;
        }
    }
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

std::uint32_t ReadWord(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Keeps a lane in a general-purpose register. Left alone, GCC and Clang merge the
// four lanes of the block loop into one SSE register; baseline x86-64 (SSE2) has
// no 32-bit lane multiply or rotate, and their emulation runs at half the speed
// of the scalar loop.
std::uint32_t KeepScalar(std::uint32_t lane) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+r"(lane));
#endif
    return lane;
}

} // namespace

HashCode::Seeds& HashCode::ProcessSeeds() {
    static Seeds seeds = MakeSeeds(RandomSeed());
    return seeds;
}

void HashCode::AddBytes(const std::uint8_t* bytes, std::size_t bytesLength, int index, int length) {
    if (bytes == nullptr) {
        throw System::ArgumentNullException("bytes");
    }
    if (index < 0) {
        throw System::ArgumentOutOfRangeException("index");
    }
    if (length < 0) {
        throw System::ArgumentOutOfRangeException("length");
    }
    if (static_cast<std::uint64_t>(index) + static_cast<std::uint64_t>(length) > bytesLength) {
        throw System::ArgumentException("The range from index over length lies outside the array.");
    }

    const std::uint8_t* p = bytes + index;
    auto remaining = static_cast<std::size_t>(length);
    if (remaining >= BlockSize) {
        if (_length == 0) {
            SetLanesToSeeds();
        } else {
            while (_length % 4 != 0) {
                AddValue(ReadWord(p));
                p += ValueSize;
                remaining -= ValueSize;
            }
        }
        // Whole blocks go straight into the lanes, without the queue.
        std::uint32_t v1 = _v1;
        std::uint32_t v2 = _v2;
        std::uint32_t v3 = _v3;
        std::uint32_t v4 = _v4;
        std::uint32_t blocks = 0;
        while (remaining >= BlockSize) {
            v1 = KeepScalar(Round(v1, ReadWord(p)));
            v2 = KeepScalar(Round(v2, ReadWord(p + 4)));
            v3 = KeepScalar(Round(v3, ReadWord(p + 8)));
            v4 = KeepScalar(Round(v4, ReadWord(p + 12)));
            p += BlockSize;
            remaining -= BlockSize;
            ++blocks;
        }
        _v1 = v1;
        _v2 = v2;
        _v3 = v3;
        _v4 = v4;
        _length += blocks * 4;
    }
    for (; remaining >= ValueSize; remaining -= ValueSize, p += ValueSize) {
        AddValue(ReadWord(p));
    }
    for (; remaining > 0; --remaining, ++p) {
        AddValue(*p);
    }
}

int HashCode::ToHashCode() const {
    if (_length == 0) {
        return 0;
    }
    std::uint32_t h = _length < 4 ? ProcessSeeds().EmptyState : MixState(_v1, _v2, _v3, _v4);
    h += _length * ValueSize;
    const std::uint32_t queued[] = {_queue1, _queue2, _queue3};
    for (std::uint32_t i = 0; i < _length % 4; ++i) {
        h = QueueRound(h, queued[i]);
    }
    return static_cast<int>(MixFinal(h));
}

std::u16string HashCode::ToString() const {
    return System::String::Format(u"{0}, V={{{1}, {2}, {3}, {4}}}, Q={{{5}, {6}, {7}}}, L={8}", ToHashCode(),
                                  _v1, _v2, _v3, _v4, _queue1, _queue2, _queue3, _length);
}

} // namespace Ostrel::Math
