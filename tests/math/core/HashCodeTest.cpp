#include "ostrel/math/core/HashCode.h"

#include "ostrel/math/core/ScalarRange.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/PointIndex.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/StringFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#if __has_include(<xxhash.h>)
#define XXH_INLINE_ALL
#include <xxhash.h>
#define OSTREL_HAVE_XXHASH 1
#endif

namespace Ostrel::Math::detail {

// The tests' window on the process seed and the private lanes.
struct HashCodeTestAccess {
    static std::uint32_t Seed() { return HashCode::ProcessSeeds().Seed3; }
    static void SetSeed(std::uint32_t r) { HashCode::ProcessSeeds() = HashCode::MakeSeeds(r); }
    static void SetV3(HashCode& hash, std::uint32_t value) { hash._v3 = value; }
};

} // namespace Ostrel::Math::detail

using Ostrel::Math::HashCode;
using Ostrel::Math::detail::HashCodeTestAccess;

namespace {

// Fixes the process seed for one test and restores the drawn one afterwards.
class FixedSeed {
public:
    explicit FixedSeed(std::uint32_t seed) : saved_(HashCodeTestAccess::Seed()) {
        HashCodeTestAccess::SetSeed(seed);
    }
    ~FixedSeed() { HashCodeTestAccess::SetSeed(saved_); }
    FixedSeed(const FixedSeed&) = delete;
    FixedSeed& operator=(const FixedSeed&) = delete;

private:
    std::uint32_t saved_;
};

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return bytes;
}

std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The range added as the one-value steps AddBytes stands for: whole words, then single bytes.
void AddOneByOne(HashCode& hash, const std::vector<std::uint8_t>& bytes, std::size_t index,
                 std::size_t length) {
    std::size_t at = index;
    for (; at + 4 <= index + length; at += 4) {
        hash.Add(WordAt(bytes, at));
    }
    for (; at < index + length; ++at) {
        hash.Add(static_cast<std::uint32_t>(bytes[at]));
    }
}

int HashOfBytes(const std::vector<std::uint8_t>& bytes) {
    HashCode hash;
    hash.AddBytes(bytes.data(), bytes.size(), 0, static_cast<int>(bytes.size()));
    return hash.ToHashCode();
}

} // namespace

// The fourth lane starts at r + Prime1 where XXH32 starts it at seed - Prime1.
// Adding 2 Prime1 / Prime2 (mod 2^32) to the fourth word of the first block
// makes up the difference: XXH32 of the bytes so changed equals our hash of the
// original bytes, block rounds, merge and avalanche included.
constexpr std::uint32_t FourthLaneShift = 0xE5667E2Eu;

TEST(HashCodeReference, FourthLaneShiftMakesUpTheSeedDifference) {
    EXPECT_EQ(FourthLaneShift * 2246822519u, 2u * 2654435761u);
}

TEST(HashCodeReference, WholeWordsHashAsXxHash32OfTheirBytes) {
    // XXH32 of the pattern bytes, with the seed as XXH32's seed; from 16 bytes
    // on, of the bytes with `FourthLaneShift` added to their fourth word.
    struct Case {
        std::uint32_t seed;
        int length;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0x00000000u, 4, 0x1EB8F11Au},  {0x00000000u, 12, 0xD40FA400u},  {0x00000000u, 16, 0x093DD2ADu},
        {0x00000000u, 20, 0x4D43506Fu}, {0x12345678u, 28, 0x5FCAE28Du},  {0x12345678u, 32, 0x46D2355Bu},
        {0x12345678u, 64, 0x0E748BB2u}, {0xFFFFFFFFu, 256, 0x5D3E0C22u}, {0xFFFFFFFFu, 12, 0x4A2B28DBu},
    };
    for (const Case& c : cases) {
        const FixedSeed seed(c.seed);
        const std::vector<std::uint8_t> bytes = Pattern(static_cast<std::size_t>(c.length));
        EXPECT_EQ(HashOfBytes(bytes), static_cast<int>(c.expected)) << c.length << " bytes, seed " << c.seed;

        HashCode words;
        AddOneByOne(words, bytes, 0, bytes.size());
        EXPECT_EQ(words.ToHashCode(), static_cast<int>(c.expected)) << c.length << " bytes one by one";
    }
}

#ifdef OSTREL_HAVE_XXHASH
TEST(HashCodeReference, AgreesWithLibxxhashOnEveryWordCount) {
    for (const std::uint32_t seedValue : {0u, 1u, 0x9E3779B1u, 0xDEADBEEFu}) {
        const FixedSeed seed(seedValue);
        for (std::size_t words = 1; words <= 70; ++words) {
            const std::vector<std::uint8_t> bytes = Pattern(words * 4 + 3);
            std::vector<std::uint8_t> whole(bytes.begin() + 3, bytes.end());
            if (words >= 4) {
                const std::uint32_t shifted = WordAt(whole, 12) + FourthLaneShift;
                for (std::size_t k = 0; k < 4; ++k) {
                    whole[12 + k] = static_cast<std::uint8_t>(shifted >> (8 * k));
                }
            }
            const auto expected = static_cast<int>(XXH32(whole.data(), whole.size(), seedValue));
            HashCode hash;
            hash.AddBytes(bytes.data(), bytes.size(), 3, static_cast<int>(words * 4));
            EXPECT_EQ(hash.ToHashCode(), expected) << words << " words, seed " << seedValue;
        }
    }
}

TEST(HashCodeReference, CombineOfOtherThanFourValuesIsXxHash32OfTheirCodes) {
    const FixedSeed seed(0x2468ACE1u);
    const std::array<std::uint32_t, 8> v{0x01020304u, 0xFFFFFFFFu, 0u,  17u,
                                         0x80000000u, 5u,          99u, 0xCAFEBABEu};
    const auto reference = [&](std::size_t n) {
        std::array<std::uint32_t, 8> shifted = v;
        shifted[3] += n >= 4 ? FourthLaneShift : 0u;
        return static_cast<int>(XXH32(shifted.data(), n * 4, 0x2468ACE1u));
    };
    EXPECT_EQ(HashCode::Combine(v[0]), reference(1));
    EXPECT_EQ(HashCode::Combine(v[0], v[1]), reference(2));
    EXPECT_EQ(HashCode::Combine(v[0], v[1], v[2]), reference(3));
    EXPECT_EQ(HashCode::Combine(v[0], v[1], v[2], v[3], v[4]), reference(5));
    EXPECT_EQ(HashCode::Combine(v[0], v[1], v[2], v[3], v[4], v[5]), reference(6));
    EXPECT_EQ(HashCode::Combine(v[0], v[1], v[2], v[3], v[4], v[5], v[6]), reference(7));
    EXPECT_EQ(HashCode::Combine(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), reference(8));
}
#endif

TEST(HashCodeCombine, FourValuesTakeTheQueuePath) {
    const FixedSeed seed(12345u);
    // The xxHash32 tail: each value mixed by the third and fourth primes into the
    // empty-state start, then the final avalanche.
    const auto rotl = [](std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    std::uint32_t h = 12345u + 374761393u + 16u;
    for (const std::uint32_t c : {1u, 2u, 3u, 4u}) {
        h = rotl(h + c * 3266489917u, 17) * 668265263u;
    }
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    h ^= h >> 16;
    EXPECT_EQ(HashCode::Combine(1u, 2u, 3u, 4u), static_cast<int>(h));

    HashCode added;
    for (const std::uint32_t c : {1u, 2u, 3u, 4u}) {
        added.Add(c);
    }
    EXPECT_NE(added.ToHashCode(), HashCode::Combine(1u, 2u, 3u, 4u));
}

TEST(HashCodeCombine, EqualsAddingTheValuesInOrder) {
    const std::u16string text = u"duct";
    HashCode hash;
    hash.Add(42);
    hash.Add(text);
    EXPECT_EQ(HashCode::Combine(42, text), hash.ToHashCode());
    hash.Add(2.5);
    hash.Add(-7);
    hash.Add(true);
    EXPECT_EQ(HashCode::Combine(42, text, 2.5, -7, true), hash.ToHashCode());
    EXPECT_NE(HashCode::Combine(1), HashCode::Combine(2));
    EXPECT_NE(HashCode::Combine(1, 2), HashCode::Combine(2, 1));
}

TEST(HashCodeCombine, NullHandlesAddZeroAndAreStillMixed) {
    const FixedSeed seed(777u);
    const int* none = nullptr;
    const std::optional<double> empty;
    EXPECT_EQ(HashCode::Combine(none), HashCode::Combine(0u));
    EXPECT_EQ(HashCode::Combine(empty, none), HashCode::Combine(0u, 0u));
    EXPECT_NE(HashCode::Combine(none), 0);
    EXPECT_EQ(HashCode::Combine(std::optional<int>(9)), HashCode::Combine(9));
    EXPECT_EQ(HashCode().ToHashCode(), 0);
}

TEST(HashCodeAdd, TakesAComparerOrFallsBackToTheValuesOwnHash) {
    struct ByLength {
        [[nodiscard]] int GetHashCode(const std::u16string& s) const { return static_cast<int>(s.size()); }
    };
    const ByLength byLength;
    const std::hash<std::u16string> standard;
    const ByLength* noComparer = nullptr;
    const std::u16string pipe = u"pipe";

    HashCode viaMember;
    viaMember.Add(pipe, &byLength);
    HashCode four;
    four.Add(4);
    EXPECT_TRUE(viaMember.Equals(four));

    HashCode viaHasher;
    viaHasher.Add(pipe, &standard);
    HashCode own;
    own.Add(pipe);
    EXPECT_TRUE(viaHasher.Equals(own));

    HashCode viaNull;
    viaNull.Add(pipe, noComparer);
    EXPECT_TRUE(viaNull.Equals(own));

    // A null handle adds 0 without reaching the comparer.
    struct ByPointee {
        std::size_t operator()(const std::u16string* s) const { return s->size(); }
    };
    const ByPointee byPointee;
    const std::u16string* nullText = nullptr;
    HashCode nullValue;
    nullValue.Add(nullText, &byPointee);
    HashCode zero;
    zero.Add(0);
    EXPECT_TRUE(nullValue.Equals(zero));
}

TEST(HashCodeAddBytes, EqualsAddingWordsThenBytesOneByOne) {
    const std::vector<std::uint8_t> bytes = Pattern(80);
    // Every length around the block size, at unaligned offsets, after 0 to 5 earlier values.
    for (std::size_t before = 0; before <= 5; ++before) {
        for (std::size_t index = 0; index <= 3; ++index) {
            for (std::size_t length = 0; length <= 70; ++length) {
                HashCode fast;
                HashCode slow;
                for (std::size_t k = 0; k < before; ++k) {
                    fast.Add(static_cast<int>(k) * 11);
                    slow.Add(static_cast<int>(k) * 11);
                }
                fast.AddBytes(bytes.data(), bytes.size(), static_cast<int>(index), static_cast<int>(length));
                AddOneByOne(slow, bytes, index, length);
                ASSERT_TRUE(fast.Equals(slow))
                    << before << " before, index " << index << ", length " << length;
                ASSERT_EQ(fast.ToHashCode(), slow.ToHashCode());
            }
        }
    }
}

TEST(HashCodeAddBytes, SmallInputsMatchTheirValues) {
    const std::uint8_t words[] = {1, 0, 0, 0, 2, 0, 0, 0};
    HashCode fromBytes;
    fromBytes.AddBytes(words, sizeof words, 0, 8);
    HashCode fromValues;
    fromValues.Add(1u);
    fromValues.Add(2u);
    EXPECT_TRUE(fromBytes.Equals(fromValues));

    const std::uint8_t three[] = {1, 2, 3};
    HashCode threeBytes;
    threeBytes.AddBytes(three, sizeof three, 0, 3);
    HashCode threeValues;
    threeValues.Add(1);
    threeValues.Add(2);
    threeValues.Add(3);
    EXPECT_TRUE(threeBytes.Equals(threeValues));
}

TEST(HashCodeAddBytes, SplitsAgreeOnlyOnWordBoundaries) {
    const std::vector<std::uint8_t> bytes = Pattern(100);
    const int whole = HashOfBytes(bytes);
    const auto split = [&](std::vector<int> cuts) {
        HashCode hash;
        int start = 0;
        cuts.push_back(100);
        for (const int cut : cuts) {
            hash.AddBytes(bytes.data(), bytes.size(), start, cut - start);
            start = cut;
        }
        return hash.ToHashCode();
    };
    EXPECT_EQ(split({4}), whole);
    EXPECT_EQ(split({12, 16, 48, 52}), whole);
    EXPECT_EQ(split({0, 0, 96}), whole);
    EXPECT_NE(split({3}), whole);
    EXPECT_NE(split({16, 50}), whole);
}

TEST(HashCodeAddBytes, RejectsBadArgumentsAndKeepsItsState) {
    const std::uint8_t four[] = {1, 2, 3, 4};
    struct Case {
        const std::uint8_t* bytes;
        int index;
        int length;
        const char* paramName; // nullptr: no error
        bool outOfRange;
    };
    const Case cases[] = {
        {nullptr, 0, 0, "bytes", false}, {four, -1, 1, "index", true}, {four, 0, -1, "length", true},
        {four, -1, -1, "index", true},   {four, 2, 3, "", false},      {four, INT_MAX, INT_MAX, "", false},
        {four, 5, 0, "", false},         {four, 0, 2, nullptr, false}, {four, 4, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        HashCode hash;
        hash.Add(7);
        const HashCode before = hash;
        if (c.paramName == nullptr) {
            EXPECT_NO_THROW(hash.AddBytes(c.bytes, sizeof four, c.index, c.length));
            continue;
        }
        try {
            hash.AddBytes(c.bytes, sizeof four, c.index, c.length);
            ADD_FAILURE() << "no error for index " << c.index << ", length " << c.length;
        } catch (const System::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName);
            EXPECT_EQ(c.bytes, nullptr);
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_TRUE(c.outOfRange);
            EXPECT_EQ(e.ParamName(), c.paramName);
        } catch (const System::ArgumentException& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_EQ(e.ParamName(), c.paramName);
        }
        EXPECT_TRUE(hash.Equals(before));
    }
}

TEST(HashCodeState, EqualityCoversEveryField) {
    HashCode a;
    HashCode b;
    for (int i = 0; i < 6; ++i) {
        a.Add(i);
        b.Add(i);
    }
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), a.ToHashCode());

    HashCode c = a;
    HashCodeTestAccess::SetV3(c, 0x5A5A5A5Au);
    EXPECT_FALSE(a.Equals(c));

    // Reading does not consume: adding may continue.
    const int first = a.ToHashCode();
    EXPECT_EQ(a.ToHashCode(), first);
    a.Add(6);
    EXPECT_NE(a.ToHashCode(), first);
}

TEST(HashCodeState, ToStringShowsHashLanesQueueAndCount) {
    HashCode hash;
    for (std::uint32_t i = 1; i <= 8; ++i) {
        hash.Add(i);
    }
    const std::u16string text = hash.ToString();
    const std::u16string hashText = System::String::Format(u"{0}, V={{", hash.ToHashCode());
    EXPECT_EQ(text.rfind(hashText, 0), 0u);
    EXPECT_NE(text.find(u"}, Q={0, 0, 0}, L=8"), std::u16string::npos);

    hash.Add(77u);
    EXPECT_NE(hash.ToString().find(u"}, Q={77, 0, 0}, L=9"), std::u16string::npos);
}

TEST(HashCodeGeometry, EqualValuesHashEqualAndFeedStdHash) {
    using Ostrel::Math::Matrix;
    using Ostrel::Math::Point;
    using Ostrel::Math::PointIndex;
    using Ostrel::Math::ScalarRange;
    const FixedSeed seed(31u);

    EXPECT_EQ(Point(1, 2, 3).GetHashCode(), Point(1, 2, 3).GetHashCode());
    EXPECT_EQ(Point(0.0, 0.0, 0.0).GetHashCode(), Point(-0.0, 0.0, -0.0).GetHashCode());
    EXPECT_NE(Point(1, 2, 3).GetHashCode(), Point(3, 2, 1).GetHashCode());
    EXPECT_EQ(Point(1, 2, 3).GetHashCode(), HashCode::Combine(1.0, 2.0, 3.0));

    EXPECT_EQ((PointIndex{1, -2, 3}).GetHashCode(), HashCode::Combine(1, -2, 3));
    EXPECT_NE((PointIndex{1, -2, 3}).GetHashCode(), (PointIndex{1, 2, 3}).GetHashCode());

    EXPECT_EQ(ScalarRange(0, 10).GetHashCode(), HashCode::Combine(0.0, 10.0));
    EXPECT_NE(ScalarRange(0, 10).GetHashCode(), ScalarRange(10, 0).GetHashCode());

    EXPECT_EQ(Matrix::RotationZ(30).GetHashCode(), Matrix::RotationZ(30).GetHashCode());
    EXPECT_NE(Matrix::Identity.GetHashCode(), Matrix::Zero.GetHashCode());
    EXPECT_NE(Matrix::RotationZ(30).GetHashCode(), Matrix::RotationZ(-30).GetHashCode());

    const std::unordered_set<Point> points{Point(1, 2, 3), Point(1, 2, 3), Point(0, 0, 1)};
    EXPECT_EQ(points.size(), 2u);
    const std::unordered_set<ScalarRange> ranges{ScalarRange(0, 1), ScalarRange(0, 1)};
    EXPECT_EQ(ranges.size(), 1u);
    EXPECT_EQ(std::hash<PointIndex>{}(PointIndex{4, 5, 6}),
              static_cast<std::size_t>(static_cast<std::uint32_t>((PointIndex{4, 5, 6}).GetHashCode())));
    EXPECT_EQ(std::hash<Matrix>{}(Matrix::Identity),
              static_cast<std::size_t>(static_cast<std::uint32_t>(Matrix::Identity.GetHashCode())));
}
