// Fuzzes the CSV and tab-separated lines. Any text read as a line must not
// crash and must write back to a line that reads as the same fields. Fields cut
// from the input at U+001F (quotes, delimiters, line breaks and lone
// surrogates included) must read back from their written line, as one record
// and as two records on two lines.
#include "FuzzInput.h"

#include "ostrel/text/StringConvertRecords.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace SC = Ostrel::Math::StringConvert;

using Fields = std::vector<std::u16string>;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

Fields CutFields(const std::u16string& text) {
    Fields fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(u'\x1F', start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::u16string::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data, size);

    const Fields read = SC::SplitCsvString(text);
    Require(SC::SplitCsvString(SC::GetCsvString(read)) == read);
    const Fields readTab = SC::SplitTabString(text);
    Require(SC::SplitTabString(SC::GetTabString(readTab)) == readTab);
    (void)SC::detail::SplitCsvRecords(text, u',');

    const Fields fields = CutFields(text);
    const std::u16string line = SC::GetCsvString(fields);
    Require(SC::SplitCsvString(line) == fields);
    Require(SC::SplitTabString(SC::GetTabString(fields)) == fields);
    const auto records = SC::detail::SplitCsvRecords(line + u"\r\n" + line, u',');
    Require(records && records->size() == 2 && (*records)[0] == fields && (*records)[1] == fields);
    return 0;
}
