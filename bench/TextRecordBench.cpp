// Splitting and writing CSV lines: SplitCsvString and GetCsvString against
// libcsv (csv_parse with field and record callbacks, csv_write), on the same
// 100,000 generated records, UTF-16 for the library and UTF-8 for libcsv. Both
// sides produce owned fields per record (std::vector of strings) and one owned
// line per record.
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvertRecords.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Sizes the data, the expected field total in both split benchmarks (Count * 6 = 600,000) and the
// item rate, so changing it keeps all three in step.
constexpr std::size_t Count = 100000;

// The same records in four forms, index for index: `lines[k]` is joined from `records[k]`, and
// `records8[k]` holds its fields in UTF-8. `text8` is one buffer because libcsv parses a stream,
// while SplitCsvString takes one line per call.
struct Data {
    std::vector<std::vector<std::u16string>> records;
    std::vector<std::vector<std::string>> records8;
    std::vector<std::u16string> lines;
    std::string text8; // the lines, each ended by "\n"
};

// Equipment schedule rows: tag, Japanese name, size notation, numbers, a
// remark that sometimes holds a comma, a quotation mark or a line break.
std::u16string Field(std::mt19937_64& random, std::size_t column) {
    static const std::u16string names[] = {u"給水管", u"排水ダクト", u"スリーブ", u"梁貫通孔", u"冷媒配管"};
    static const std::u16string remarks[] = {u"", u"保温あり", u"要確認, 現地", u"「\"仮\"」",
                                             u"1行目\r\n2行目"};
    // The limit is inclusive and nothing is padded, so `number(9999)` gives "0" to "9999".
    // Widening char by char works because the digits are ASCII.
    const auto number = [&](int limit) {
        const std::string digits = std::to_string(std::uniform_int_distribution<int>(0, limit)(random));
        return std::u16string(digits.begin(), digits.end());
    };
    switch (column) {
    case 0:
        return u"P-" + number(9999);
    case 1:
        return names[random() % 5];
    case 2:
        return number(600) + u"×" + number(400);
    case 3:
        return number(100000) + u"." + number(99);
    // Columns 4 and 5 both land here, so a record ends in two remarks, each of which may be empty.
    default:
        return remarks[random() % 5];
    }
}

// Each side's data is built in a pass of its own, so that neither lies
// interleaved with the other's in memory.
const Data& Records() {
    // Built once, on the first call. Each benchmark calls Records() before its loop, which keeps
    // the building out of the timings.
    static const Data data = [] {
        // The fixed seed gives every run of one build the same records; another standard library
        // may map the same draws to other numbers.
        std::mt19937_64 random(21);
        Data out;
        out.records.resize(Count);
        for (std::vector<std::u16string>& record : out.records) {
            for (std::size_t column = 0; column < 6; ++column) {
                record.push_back(Field(random, column));
            }
        }
        for (const std::vector<std::u16string>& record : out.records) {
            out.lines.push_back(Ostrel::Math::StringConvert::GetCsvString(record));
        }
        out.records8.resize(Count);
        for (std::size_t k = 0; k < Count; ++k) {
            for (const std::u16string& field : out.records[k]) {
                out.records8[k].push_back(System::Text::Utf16ToUtf8(field));
            }
        }
        for (const std::u16string& line : out.lines) {
            out.text8.append(System::Text::Utf16ToUtf8(line)).push_back('\n');
        }
        return out;
    }();
    return data;
}

void BM_CsvSplit_Ostrel(benchmark::State& state) {
    const Data& data = Records();
    for (auto _ : state) {
        std::size_t fields = 0;
        for (const std::u16string& line : data.lines) {
            // The record is created and destroyed inside the loop, so the time includes allocating
            // and freeing its fields.
            const std::vector<std::u16string> record = Ostrel::Math::StringConvert::SplitCsvString(line);
            fields += record.size();
            benchmark::DoNotOptimize(record.data());
        }
        if (fields != Count * 6) {
            // SkipWithError does not leave a range-for loop by itself, hence the return.
            state.SkipWithError("wrong field count");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_CsvSplit_Ostrel)->Unit(benchmark::kMillisecond);

// Reached by the callbacks through libcsv's `void*` argument: `record` gathers the current row,
// `fields` totals the finished ones.
struct LibcsvSink {
    std::vector<std::string> record;
    std::size_t fields = 0;
};

void OnField(void* text, std::size_t length, void* data) {
    // Copies the text, since the pointer refers to the parser's own buffer, which later fields
    // overwrite.
    static_cast<LibcsvSink*>(data)->record.emplace_back(static_cast<const char*>(text), length);
}

void OnRecord(int /*terminator*/, void* data) {
    auto* sink = static_cast<LibcsvSink*>(data);
    sink->fields += sink->record.size();
    benchmark::DoNotOptimize(sink->record.data());
    // A new vector rather than clear(), which would keep the capacity and spare libcsv the
    // per-record allocation that the other side pays for.
    sink->record = std::vector<std::string>();
}

void BM_CsvSplit_Libcsv(benchmark::State& state) {
    const Data& data = Records();
    for (auto _ : state) {
        csv_parser parser{};
        if (csv_init(&parser, CSV_APPEND_NULL) != 0) {
            state.SkipWithError("csv_init failed");
            return;
        }
        LibcsvSink sink;
        csv_parse(&parser, data.text8.data(), data.text8.size(), OnField, OnRecord, &sink);
        // Flushes a last record that has no line end, so it must run before csv_free releases the
        // buffer.
        csv_fini(&parser, OnField, OnRecord, &sink);
        csv_free(&parser);
        // Checked after csv_free, so the early return leaks nothing. A parse that stops early
        // shows up here as a low total.
        if (sink.fields != Count * 6) {
            state.SkipWithError("wrong field count");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_CsvSplit_Libcsv)->Unit(benchmark::kMillisecond);

void BM_CsvJoin_Ostrel(benchmark::State& state) {
    const Data& data = Records();
    for (auto _ : state) {
        std::size_t size = 0;
        for (const std::vector<std::u16string>& record : data.records) {
            const std::u16string line = Ostrel::Math::StringConvert::GetCsvString(record);
            size += line.size();
            benchmark::DoNotOptimize(line.data());
        }
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_CsvJoin_Ostrel)->Unit(benchmark::kMillisecond);

// The same line as GetCsvString: non-empty fields quoted by csv_write, empty
// ones as nothing.
void BM_CsvJoin_Libcsv(benchmark::State& state) {
    const Data& data = Records();
    for (auto _ : state) {
        std::size_t size = 0;
        for (const std::vector<std::string>& record : data.records8) {
            // Upper bound for the line: one byte per field covers the commas, and each field may
            // double every character and gain two quotes. For example, a"b has 3 bytes, is written
            // as "a""b" in 6, and reserves 8.
            std::size_t capacity = record.size();
            for (const std::string& field : record) {
                capacity += 2 * field.size() + 2;
            }
            std::string line(capacity, '\0');
            std::size_t used = 0;
            for (std::size_t i = 0; i < record.size(); ++i) {
                if (i > 0) {
                    line[used++] = ',';
                }
                // For an empty field csv_write would write a pair of quotes.
                if (!record[i].empty()) {
                    used +=
                        csv_write(line.data() + used, capacity - used, record[i].data(), record[i].size());
                }
            }
            // Cuts the unused tail, so `size` counts only written bytes.
            line.resize(used);
            size += line.size();
            benchmark::DoNotOptimize(line.data());
        }
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_CsvJoin_Libcsv)->Unit(benchmark::kMillisecond);

} // namespace
