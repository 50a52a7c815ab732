#include "ostrel/text/StringConvertRecords.h"

#include <cstddef>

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

    // Reads the field at the reading position into `field` (cleared first).
    FieldEnd Read(std::u16string& field) {
        field.clear();
        if (!AtEnd() && text_[pos_] == QuotationMark && delimiter_ != QuotationMark) {
            return ReadQuoted(field);
        }
        return ReadPlain(field);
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

    FieldEnd ReadPlain(std::u16string& field) {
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
        field.assign(text_.substr(pos_, end - pos_));
        return EndAt(end);
    }

    // A quotation mark closes the field only where a delimiter, a line break or
    // the end follows it; a doubled mark is one mark of the text, and any other
    // mark is kept as it stands, as lenient readers of hand-made lines do.
    FieldEnd ReadQuoted(std::u16string& field) {
        std::size_t at = pos_ + 1;
        while (true) {
            const std::size_t mark = text_.find(QuotationMark, at);
            if (mark == npos) {
                pos_ = text_.size();
                return FieldEnd::Open;
            }
            field.append(text_.substr(at, mark - at));
            if (mark + 1 < text_.size() && text_[mark + 1] == QuotationMark) {
                field.push_back(QuotationMark);
                at = mark + 2;
                continue;
            }
            const FieldEnd end = EndAt(mark + 1);
            if (end != FieldEnd::Open) {
                return end;
            }
            field.push_back(QuotationMark);
            at = mark + 1;
        }
    }

    std::u16string_view text_;
    char16_t delimiter_;
    bool lineBreaks_;
    std::size_t pos_ = 0;
};

std::u16string JoinQuoted(std::span<const std::u16string> values, char16_t separator) {
    if (values.size() == 1 && values[0].empty()) {
        return std::u16string(2, QuotationMark);
    }
    std::size_t size = values.size();
    for (const std::u16string& value : values) {
        size += value.size() + 2;
    }
    std::u16string line;
    line.reserve(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            line.push_back(separator);
        }
        const std::u16string_view value = values[i];
        if (value.empty()) {
            continue;
        }
        line.push_back(QuotationMark);
        std::size_t start = 0;
        for (std::size_t mark = value.find(QuotationMark); mark != npos;
             mark = value.find(QuotationMark, start)) {
            line.append(value.substr(start, mark + 1 - start));
            line.push_back(QuotationMark);
            start = mark + 1;
        }
        line.append(value.substr(start));
        line.push_back(QuotationMark);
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
    FieldReader reader(line, delimiter, false);
    std::u16string field;
    while (true) {
        const FieldEnd end = reader.Read(field);
        if (end == FieldEnd::Open) {
            return fields;
        }
        fields.push_back(std::move(field));
        if (end == FieldEnd::End) {
            return fields;
        }
    }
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
    std::u16string field;
    while (!reader.AtEnd()) {
        std::vector<std::u16string>& record = records.emplace_back();
        if (reader.SkipLineBreak()) {
            continue;
        }
        FieldEnd end = FieldEnd::Delimiter;
        while (end == FieldEnd::Delimiter) {
            end = reader.Read(field);
            if (end == FieldEnd::Open) {
                return std::nullopt;
            }
            record.push_back(std::move(field));
        }
    }
    return records;
}

} // namespace detail

} // namespace Ostrel::Math::StringConvert
