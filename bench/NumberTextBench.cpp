// Number text against std::to_chars / std::from_chars and fmt on the same 10^6
// doubles: the general format ("G", 15 digits), the custom format "#,##0.##",
// and reading the numbers back.
//
// Two inputs: Arg 0 is uniformly random reals in ±10^6 (their shortest forms
// have 16–17 digits, so "G" rounds them to 15), Arg 1 the same rounded to three
// decimals, as coordinates usually are. The peers write narrow text into a
// buffer; the library builds a std::u16string per value, as callers get it.
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Count = 1000000;

const std::vector<double>& Values(std::int64_t input) {
    static const std::array<std::vector<double>, 2> values = [] {
        std::array<std::vector<double>, 2> v;
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> real(-1e6, 1e6);
        for (std::size_t k = 0; k < Count; ++k) {
            const double x = real(random);
            v[0].push_back(x);
            v[1].push_back(std::round(x * 1000.0) / 1000.0);
        }
        return v;
    }();
    return values[static_cast<std::size_t>(input)];
}

const System::Globalization::CultureInfo& Invariant() {
    return System::Globalization::CultureInfo::InvariantCulture();
}

void Finish(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

void BM_GeneralFormat_Ostrel(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(System::ToString(x, u"", Invariant()));
        }
    }
    Finish(state);
}

void BM_GeneralFormat_ToChars(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
            benchmark::ClobberMemory();
        }
    }
    Finish(state);
}

// std::to_chars with 15 significant digits: the same digits as "G".
void BM_GeneralFormat_ToChars15(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, 15)
                    .ptr);
            benchmark::ClobberMemory();
        }
    }
    Finish(state);
}

void BM_GeneralFormat_Fmt(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(fmt::format_to(buffer.data(), "{:.15g}", x));
            benchmark::ClobberMemory();
        }
    }
    Finish(state);
}

void BM_GroupedCustomFormat_Ostrel(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(System::ToString(x, u"#,##0.##", Invariant()));
        }
    }
    Finish(state);
}

// The peers print two fixed decimals without group separators (neither has a
// locale-free grouping), so they do less than "#,##0.##".
void BM_GroupedCustomFormat_ToCharsFixed2(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 2)
                    .ptr);
            benchmark::ClobberMemory();
        }
    }
    Finish(state);
}

void BM_GroupedCustomFormat_FmtFixed2(benchmark::State& state) {
    const auto& values = Values(state.range(0));
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double x : values) {
            benchmark::DoNotOptimize(fmt::format_to(buffer.data(), "{:.2f}", x));
            benchmark::ClobberMemory();
        }
    }
    Finish(state);
}

// The round-trip texts of the values, in both encodings.
struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
};

const Texts& RoundTripTexts(std::int64_t input) {
    static const std::array<Texts, 2> texts = [] {
        std::array<Texts, 2> t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            for (const double x : Values(static_cast<std::int64_t>(i))) {
                std::array<char, 32> buffer{};
                const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
                t[i].narrow.emplace_back(buffer.data(), end);
                t[i].wide.emplace_back(t[i].narrow.back().begin(), t[i].narrow.back().end());
            }
        }
        return t;
    }();
    return texts[static_cast<std::size_t>(input)];
}

void BM_Parse_Ostrel(benchmark::State& state) {
    const auto& texts = RoundTripTexts(state.range(0)).wide;
    const auto style =
        System::Globalization::NumberStyles::Float | System::Globalization::NumberStyles::AllowThousands;
    for (auto _ : state) {
        for (const auto& text : texts) {
            double value = 0;
            benchmark::DoNotOptimize(System::TryParse(text, style, Invariant(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    Finish(state);
}

void BM_Parse_FromChars(benchmark::State& state) {
    const auto& texts = RoundTripTexts(state.range(0)).narrow;
    for (auto _ : state) {
        for (const auto& text : texts) {
            double value = 0;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value).ptr);
            benchmark::DoNotOptimize(value);
        }
    }
    Finish(state);
}

} // namespace

BENCHMARK(BM_GeneralFormat_Ostrel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralFormat_ToChars)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralFormat_ToChars15)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralFormat_Fmt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedCustomFormat_Ostrel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedCustomFormat_ToCharsFixed2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedCustomFormat_FmtFixed2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Ostrel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_FromChars)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
