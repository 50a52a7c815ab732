// Sorting file-name-like labels in natural order: CompareIndexString against
// ICU's collator with numeric ordering and against a plain std::u16string
// compare, on the same 100,000 generated labels.
#include "ostrel/text/StringConvertCharacters.h"

#include <benchmark/benchmark.h>
#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Count = 100000;

std::u16string Number(std::mt19937_64& random, int limit) {
    std::string digits = std::to_string(std::uniform_int_distribution<int>(0, limit)(random));
    return std::u16string(digits.begin(), digits.end());
}

// Drawing names, grid labels and part numbers: "配管12-3.dwg", "A10", "ダクト5", "B-07".
const std::vector<std::u16string>& Labels() {
    static const std::vector<std::u16string> labels = [] {
        std::mt19937_64 random(5);
        const std::u16string stems[] = {u"配管", u"ダクト", u"スリーブ", u"系統", u"梁貫通"};
        const std::u16string letters[] = {u"A", u"B", u"C", u"X", u"a", u"AB"};
        std::vector<std::u16string> out;
        out.reserve(Count);
        for (std::size_t k = 0; k < Count; ++k) {
            std::u16string label;
            switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
                label.append(stems[random() % 5]).append(Number(random, 99)).append(u"-");
                label.append(Number(random, 20)).append(u".dwg");
                break;
            case 1:
                label.append(letters[random() % 6]).append(Number(random, 200));
                break;
            case 2:
                label.append(stems[random() % 5]).append(Number(random, 999));
                break;
            default:
                label.append(letters[random() % 6]).append(u"-").append(u"0").append(Number(random, 9));
                break;
            }
            out.push_back(std::move(label));
        }
        return out;
    }();
    return labels;
}

template <typename Less>
void SortLabels(benchmark::State& state, Less less) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::u16string> labels = Labels();
        state.ResumeTiming();
        std::sort(labels.begin(), labels.end(), less);
        benchmark::DoNotOptimize(labels.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

void BM_NaturalSort_Ostrel(benchmark::State& state) {
    SortLabels(state, [](const std::u16string& a, const std::u16string& b) {
        return Ostrel::Math::StringConvert::CompareIndexString(a, b) < 0;
    });
}
BENCHMARK(BM_NaturalSort_Ostrel)->Unit(benchmark::kMillisecond);

void BM_NaturalSort_IcuNumericCollator(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("ja", "JP"), status));
    if (U_SUCCESS(status)) {
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU collator unavailable");
        return;
    }
    SortLabels(state, [&collator](const std::u16string& a, const std::u16string& b) {
        UErrorCode error = U_ZERO_ERROR;
        return collator->compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                 static_cast<int32_t>(b.size()), error) == UCOL_LESS;
    });
}
BENCHMARK(BM_NaturalSort_IcuNumericCollator)->Unit(benchmark::kMillisecond);

void BM_NaturalSort_PlainCompare(benchmark::State& state) {
    SortLabels(state, [](const std::u16string& a, const std::u16string& b) { return a < b; });
}
BENCHMARK(BM_NaturalSort_PlainCompare)->Unit(benchmark::kMillisecond);

} // namespace
