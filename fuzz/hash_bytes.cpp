// Fuzzes HashCode::AddBytes: the block fast path must equal adding the words and
// bytes one by one, splits on multiples of 4 must give the same hash as one call,
// and bad arguments must be rejected without touching the state.
#include "ostrel/math/core/HashCode.h"
#include "ostrel/platform/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Ostrel::Math::HashCode;

// The bytes [index, index + length) as the one-value steps: whole words, then single bytes.
void AddOneByOne(HashCode& hash, const std::uint8_t* bytes, std::size_t index, std::size_t length) {
    std::size_t at = index;
    for (; at + 4 <= index + length; at += 4) {
        hash.Add(static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                 static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                 static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    }
    for (; at < index + length; ++at) {
        hash.Add(static_cast<std::uint32_t>(bytes[at]));
    }
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

// Layout: byte 0 = earlier values (low 3 bits) and the number of cut bytes (high
// 5 bits); then the cut bytes, each a piece length; the rest is the payload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t earlier = data[0] & 7u;
    std::size_t cutCount = data[0] >> 3;
    if (cutCount > size - 1) {
        cutCount = size - 1;
    }
    const std::uint8_t* cuts = data + 1;
    const std::uint8_t* payload = data + 1 + cutCount;
    const std::size_t n = size - 1 - cutCount;

    HashCode start;
    for (std::size_t i = 0; i < earlier; ++i) {
        start.Add(static_cast<int>(i * 977));
    }

    HashCode whole = start;
    whole.AddBytes(payload, n, 0, static_cast<int>(n));
    HashCode slow = start;
    AddOneByOne(slow, payload, 0, n);
    Check(whole.Equals(slow) && whole.ToHashCode() == slow.ToHashCode());

    // The same payload in the pieces the cut bytes give, and in the same pieces
    // rounded down to whole words.
    HashCode pieces = start;
    HashCode piecesSlow = start;
    HashCode wordPieces = start;
    std::size_t at = 0;
    std::size_t wordAt = 0;
    for (std::size_t c = 0; c < cutCount; ++c) {
        const std::size_t piece = cuts[c] < n - at ? cuts[c] : n - at;
        pieces.AddBytes(payload, n, static_cast<int>(at), static_cast<int>(piece));
        AddOneByOne(piecesSlow, payload, at, piece);
        at += piece;
        const std::size_t wordPiece =
            (cuts[c] / 4u) * 4u < (n - wordAt) / 4u * 4u ? (cuts[c] / 4u) * 4u : (n - wordAt) / 4u * 4u;
        wordPieces.AddBytes(payload, n, static_cast<int>(wordAt), static_cast<int>(wordPiece));
        wordAt += wordPiece;
    }
    pieces.AddBytes(payload, n, static_cast<int>(at), static_cast<int>(n - at));
    AddOneByOne(piecesSlow, payload, at, n - at);
    wordPieces.AddBytes(payload, n, static_cast<int>(wordAt), static_cast<int>(n - wordAt));
    Check(pieces.Equals(piecesSlow));
    Check(wordPieces.Equals(whole) && wordPieces.ToHashCode() == whole.ToHashCode());

    // Arguments from the first payload bytes, valid or not.
    if (n >= 2) {
        const int index = static_cast<int>(static_cast<std::int8_t>(payload[0])) * 3;
        const int length = static_cast<int>(static_cast<std::int8_t>(payload[1])) * 5;
        HashCode probe = start;
        const bool valid = index >= 0 && length >= 0 && static_cast<std::size_t>(index + length) <= n;
        try {
            probe.AddBytes(payload, n, index, length);
            Check(valid);
            HashCode expected = start;
            AddOneByOne(expected, payload, static_cast<std::size_t>(index), static_cast<std::size_t>(length));
            Check(probe.Equals(expected));
        } catch (const System::ArgumentException&) {
            Check(!valid && probe.Equals(start));
        }
    }
    return 0;
}
