// The 22-character compressed GUID text against the 32-digit hexadecimal text
// ("N") of the same GUIDs, both ways: the hexadecimal form is the usual text of
// a GUID, so it is the yardstick for the compressed one.
#include "ostrel/platform/Guid.h"
#include "ostrel/text/StringConvertGuid.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
using System::Guid;

constexpr std::size_t GuidCount = 4096;

const std::vector<Guid>& Guids() {
    static const std::vector<Guid> guids = [] {
        std::mt19937_64 random(42);
        std::vector<Guid> result;
        for (std::size_t i = 0; i < GuidCount; ++i) {
            std::array<std::uint8_t, 16> bytes{};
            for (std::uint8_t& b : bytes) {
                b = static_cast<std::uint8_t>(random());
            }
            result.emplace_back(std::span<const std::uint8_t>(bytes));
        }
        return result;
    }();
    return guids;
}

template <typename Encode>
std::vector<std::u16string> Texts(Encode encode) {
    std::vector<std::u16string> texts;
    for (const Guid& guid : Guids()) {
        texts.push_back(encode(guid));
    }
    return texts;
}

void BM_CompressedGuidEncode(benchmark::State& state) {
    std::u16string text;
    for (auto _ : state) {
        for (const Guid& guid : Guids()) {
            benchmark::DoNotOptimize(StringConvert::UuidToGuid(guid, text));
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GuidCount));
}
BENCHMARK(BM_CompressedGuidEncode);

void BM_HexGuidFormat(benchmark::State& state) {
    for (auto _ : state) {
        for (const Guid& guid : Guids()) {
            std::u16string text = guid.ToString(u"N");
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GuidCount));
}
BENCHMARK(BM_HexGuidFormat);

void BM_CompressedGuidDecode(benchmark::State& state) {
    const std::vector<std::u16string> texts = Texts([](const Guid& guid) {
        std::u16string text;
        (void)StringConvert::UuidToGuid(guid, text);
        return text;
    });
    Guid guid;
    for (auto _ : state) {
        for (const std::u16string& text : texts) {
            benchmark::DoNotOptimize(StringConvert::GuidToUuid(text, guid));
            benchmark::DoNotOptimize(guid);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GuidCount));
}
BENCHMARK(BM_CompressedGuidDecode);

void BM_HexGuidParse(benchmark::State& state) {
    const std::vector<std::u16string> texts = Texts([](const Guid& guid) { return guid.ToString(u"N"); });
    Guid guid;
    for (auto _ : state) {
        for (const std::u16string& text : texts) {
            benchmark::DoNotOptimize(Guid::TryParseExact(text, u"N", guid));
            benchmark::DoNotOptimize(guid);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GuidCount));
}
BENCHMARK(BM_HexGuidParse);

} // namespace
