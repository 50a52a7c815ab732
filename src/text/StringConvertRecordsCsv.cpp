#include "ostrel/text/StringConvertRecords.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Ostrel::Math::StringConvert {

namespace {

constexpr char16_t QuotationMark = u'"';
constexpr std::size_t npos = std::u16string_view::npos;

// How a field ended.
enum class FieldEnd {
    Delimiter, // at a delimiter, now passed
    LineBreak, // at a line break ("\n" or "\r\n"), now passed
    End,       // at the end of the text
    Open,      // inside a quoted field that the text does not close
};

// Reads records line break by line break (`SplitCsvRecords`) or one line in
// which line breaks are plain text (`SplitCsvString`).
class FieldReader {
public:
    FieldReader(std::u16string_view text, char16_t delimiter, bool lineBreaks)
        : text_(text), delimiter_(delimiter), lineBreaks_(lineBreaks) {}

    [[nodiscard]] bool AtEnd() const noexcept { return pos_ >= text_.size(); }

    // Passes a line break at the reading position, if one stands there.
    [[nodiscard]] bool SkipLineBreak() noexcept {
        const std::size_t length = LineBreakLength(pos_);
        pos_ += length;
        return length > 0;
    }

    // Reads the field at the reading position and appends it to `record`;
    // appends nothing when the field is an open quoted one.
    FieldEnd Read(std::vector<std::u16string>& record) {
        if (!AtEnd() && text_[pos_] == QuotationMark && delimiter_ != QuotationMark) {
            return ReadQuoted(record);
        }
        return ReadPlain(record);
    }

private:
    // 1 for "\n", 2 for "\r\n", else 0; always 0 when line breaks are plain text.
    [[nodiscard]] std::size_t LineBreakLength(std::size_t at) const noexcept {
        if (!lineBreaks_ || at >= text_.size()) {
            return 0;
        }
        if (text_[at] == u'\n') {
            return 1;
        }
        return text_[at] == u'\r' && at + 1 < text_.size() && text_[at + 1] == u'\n' ? 2 : 0;
    }

    // The end at `at` (a delimiter, a line break or the end), passing it; Open
    // when none stands there.
    FieldEnd EndAt(std::size_t at) noexcept {
        if (at >= text_.size()) {
            pos_ = text_.size();
            return FieldEnd::End;
        }
        if (text_[at] == delimiter_) {
            pos_ = at + 1;
            return FieldEnd::Delimiter;
        }
        const std::size_t length = LineBreakLength(at);
        if (length > 0) {
            pos_ = at + length;
            return FieldEnd::LineBreak;
        }
        return FieldEnd::Open;
    }

    FieldEnd ReadPlain(std::vector<std::u16string>& record) {
        std::size_t end = pos_;
        if (lineBreaks_) {
            while (end < text_.size() && text_[end] != delimiter_ && LineBreakLength(end) == 0) {
                ++end;
            }
        } else {
            end = text_.find(delimiter_, pos_);
            if (end == npos) {
                end = text_.size();
            }
        }
        record.emplace_back(text_.substr(pos_, end - pos_));
        return EndAt(end);
    }

    // A quotation mark closes the field only where a delimiter, a line break or
    // the end follows it; a doubled mark is one mark of the text, and any other
    // mark is kept as it stands, as lenient readers of hand-made lines do.
    FieldEnd ReadQuoted(std::vector<std::u16string>& record) {
        const std::size_t start = pos_ + 1;
        std::size_t mark = text_.find(QuotationMark, start);
        if (mark == npos) {
            pos_ = text_.size();
            return FieldEnd::Open;
        }
        if (!IsDoubled(mark)) {
            // The common field without marks inside.
            const FieldEnd end = EndAt(mark + 1);
            if (end != FieldEnd::Open) {
                record.emplace_back(text_.substr(start, mark - start));
                return end;
            }
        }
        std::u16string field;
        std::size_t at = start;
        while (true) {
            field.append(text_.substr(at, mark - at));
            if (IsDoubled(mark)) {
                at = mark + 2;
            } else {
                const FieldEnd end = EndAt(mark + 1);
                if (end != FieldEnd::Open) {
                    record.push_back(std::move(field));
                    return end;
                }
                at = mark + 1;
            }
            field.push_back(QuotationMark);
            mark = text_.find(QuotationMark, at);
            if (mark == npos) {
                pos_ = text_.size();
                return FieldEnd::Open;
            }
        }
    }

    [[nodiscard]] bool IsDoubled(std::size_t mark) const noexcept {
        return mark + 1 < text_.size() && text_[mark + 1] == QuotationMark;
    }

    std::u16string_view text_;
    char16_t delimiter_;
    bool lineBreaks_;
    std::size_t pos_ = 0;
};

// Writes `value` in quotation marks with each mark inside doubled at `out`;
// returns the end.
char16_t* WriteQuoted(std::u16string_view value, char16_t* out) {
    *out++ = QuotationMark;
    for (const char16_t c : value) {
        *out++ = c;
        if (c == QuotationMark) {
            *out++ = QuotationMark;
        }
    }
    *out++ = QuotationMark;
    return out;
}

std::u16string JoinQuoted(std::span<const std::u16string> values, char16_t separator) {
    if (values.size() == 1 && values[0].empty()) {
        return std::u16string(2, QuotationMark);
    }
    std::size_t size = values.empty() ? 0 : values.size() - 1;
    for (const std::u16string& value : values) {
        if (!value.empty()) {
            size += value.size() + 2 +
                    static_cast<std::size_t>(std::count(value.begin(), value.end(), QuotationMark));
        }
    }
    std::u16string line(size, char16_t());
    char16_t* out = line.data();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            *out++ = separator;
        }
        if (!values[i].empty()) {
            out = WriteQuoted(values[i], out);
        }
    }
    return line;
}

} // namespace

std::u16string GetCsvString(std::span<const std::u16string> values) {
    return JoinQuoted(values, u',');
}

std::u16string GetTabString(std::span<const std::u16string> values) {
    return JoinQuoted(values, u'\t');
}

std::vector<std::u16string> SplitCsvString(std::u16string_view line, char16_t delimiter) {
    std::vector<std::u16string> fields;
    if (line.empty()) {
        return fields;
    }
    fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), delimiter)) + 1);
    FieldReader reader(line, delimiter, false);
    FieldEnd end = FieldEnd::Delimiter;
    while (end == FieldEnd::Delimiter) {
        end = reader.Read(fields);
    }
    return fields;
}

std::vector<std::u16string> SplitCsvString(std::u16string_view line) {
    return SplitCsvString(line, u',');
}

std::vector<std::u16string> SplitTabString(std::u16string_view line) {
    return SplitCsvString(line, u'\t');
}

namespace detail {

std::optional<std::vector<std::vector<std::u16string>>> SplitCsvRecords(std::u16string_view text,
                                                                        char16_t delimiter) {
    std::vector<std::vector<std::u16string>> records;
    FieldReader reader(text, delimiter, true);
    while (!reader.AtEnd()) {
        std::vector<std::u16string>& record = records.emplace_back();
        if (reader.SkipLineBreak()) {
            continue;
        }
        FieldEnd end = FieldEnd::Delimiter;
        while (end == FieldEnd::Delimiter) {
            end = reader.Read(record);
        }
        if (end == FieldEnd::Open) {
            return std::nullopt;
        }
    }
    return records;
}

} // namespace detail

} // namespace Ostrel::Math::StringConvert
