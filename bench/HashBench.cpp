// HashCode against XXH32 (libxxhash, header-only here) and std::hash on the same
// bytes, with every heap allocation inside the timed loops counted.
#include "ostrel/math/core/HashCode.h"

#include <benchmark/benchmark.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <string_view>
#include <vector>

namespace {

std::atomic<std::size_t> allocationCount{0};

} // namespace

// Counts every allocation of the program; the benchmarks read the count around
// their loops. Kept out of line: GCC otherwise pairs the inlined free() with the
// new-expression and reports a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Ostrel::Math::HashCode;

const std::vector<std::uint8_t>& Bytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(std::size_t{1} << 20);
        std::mt19937 random(5);
        for (std::uint8_t& x : b) {
            x = static_cast<std::uint8_t>(random());
        }
        return b;
    }();
    return bytes;
}

// Reports throughput and the heap allocations per iteration made inside the loop.
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state)
        : state_(state), start_(allocationCount.load(std::memory_order_relaxed)) {}
    ~AllocationMeter() {
        const std::size_t made = allocationCount.load(std::memory_order_relaxed) - start_;
        state_.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
        state_.SetBytesProcessed(static_cast<std::int64_t>(state_.iterations()) * state_.range(0));
    }
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

private:
    benchmark::State& state_;
    std::size_t start_;
};

void BM_AddBytes_Ostrel(benchmark::State& state) {
    const auto& bytes = Bytes();
    const auto size = static_cast<int>(state.range(0));
    const AllocationMeter meter(state);
    for (auto _ : state) {
        HashCode hash;
        hash.AddBytes(bytes.data(), bytes.size(), 0, size);
        benchmark::DoNotOptimize(hash.ToHashCode());
    }
}
BENCHMARK(BM_AddBytes_Ostrel)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

void BM_AddBytes_XXH32(benchmark::State& state) {
    const auto& bytes = Bytes();
    const auto size = static_cast<std::size_t>(state.range(0));
    const AllocationMeter meter(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(XXH32(bytes.data(), size, 0x2545F491u));
    }
}
BENCHMARK(BM_AddBytes_XXH32)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

void BM_AddBytes_StdHash(benchmark::State& state) {
    const auto& bytes = Bytes();
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()),
                                static_cast<std::size_t>(state.range(0)));
    const std::hash<std::string_view> hasher;
    const AllocationMeter meter(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasher(view));
    }
}
BENCHMARK(BM_AddBytes_StdHash)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

// Record hashing: the buffer read as records of eight 32-bit fields, each record
// hashed on its own (Combine of eight values, XXH32 of the 32 bytes, std::hash of
// the 32 bytes), the hashes summed.
constexpr std::size_t RecordSize = 32;

std::uint32_t Field(const std::uint8_t* p, int i) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) {
        v = (v << 8) | p[i * 4 + b];
    }
    return v;
}

void BM_Combine8_Ostrel(benchmark::State& state) {
    const auto& bytes = Bytes();
    const auto size = static_cast<std::size_t>(state.range(0));
    const AllocationMeter meter(state);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at + RecordSize <= size; at += RecordSize) {
            const std::uint8_t* p = bytes.data() + at;
            sum += static_cast<std::uint32_t>(HashCode::Combine(Field(p, 0), Field(p, 1), Field(p, 2),
                                                                Field(p, 3), Field(p, 4), Field(p, 5),
                                                                Field(p, 6), Field(p, 7)));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Combine8_Ostrel)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

void BM_Combine8_XXH32(benchmark::State& state) {
    const auto& bytes = Bytes();
    const auto size = static_cast<std::size_t>(state.range(0));
    const AllocationMeter meter(state);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at + RecordSize <= size; at += RecordSize) {
            sum += XXH32(bytes.data() + at, RecordSize, 0x2545F491u);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Combine8_XXH32)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

void BM_Combine8_StdHash(benchmark::State& state) {
    const auto& bytes = Bytes();
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::hash<std::string_view> hasher;
    const AllocationMeter meter(state);
    for (auto _ : state) {
        std::size_t sum = 0;
        for (std::size_t at = 0; at + RecordSize <= size; at += RecordSize) {
            sum += hasher(std::string_view(reinterpret_cast<const char*>(bytes.data() + at), RecordSize));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Combine8_StdHash)->RangeMultiplier(4)->Range(1 << 10, 1 << 20);

} // namespace
