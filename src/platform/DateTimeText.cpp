#include "DateTimeText.h"

#include "ostrel/platform/globalization/CultureInfo.h"

namespace System::DateTimeText {

using Globalization::DateTimeFormatInfo;

bool ExpandStandard(char16_t letter, const DateTimeFormatInfo& culture, StandardPattern& out) {
    const DateTimeFormatInfo& invariant = Globalization::CultureInfo::InvariantCulture().DateTimeFormat();
    out.Info = &culture;
    out.Universal = false;
    const auto join = [](const std::u16string& date, const std::u16string& time) {
        std::u16string pattern = date;
        pattern.append(u" ").append(time);
        return pattern;
    };
    switch (letter) {
    case u'd':
        out.Pattern = culture.ShortDatePattern;
        return true;
    case u'D':
        out.Pattern = culture.LongDatePattern;
        return true;
    case u'f':
        out.Pattern = join(culture.LongDatePattern, culture.ShortTimePattern);
        return true;
    case u'F':
        out.Pattern = culture.FullDateTimePattern;
        return true;
    case u'g':
        out.Pattern = join(culture.ShortDatePattern, culture.ShortTimePattern);
        return true;
    case u'G':
        out.Pattern = join(culture.ShortDatePattern, culture.LongTimePattern);
        return true;
    case u'm':
    case u'M':
        out.Pattern = culture.MonthDayPattern;
        return true;
    case u'o':
    case u'O':
        out.Pattern = u"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        out.Info = &invariant;
        return true;
    case u'r':
    case u'R':
        out.Pattern = u"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        out.Info = &invariant;
        return true;
    case u's':
        out.Pattern = u"yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        out.Info = &invariant;
        return true;
    case u't':
        out.Pattern = culture.ShortTimePattern;
        return true;
    case u'T':
        out.Pattern = culture.LongTimePattern;
        return true;
    case u'u':
        out.Pattern = u"yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        out.Info = &invariant;
        return true;
    case u'U':
        out.Pattern = culture.FullDateTimePattern;
        out.Universal = true;
        return true;
    case u'y':
    case u'Y':
        out.Pattern = culture.YearMonthPattern;
        return true;
    default:
        return false;
    }
}

std::size_t RepeatCount(std::u16string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return end - pos;
}

namespace {

// The letters whose repeat count selects a form; every other character is one token.
bool IsGroupingLetter(char16_t ch) {
    return std::u16string_view(u"ghHmsfFtdMyz").find(ch) != std::u16string_view::npos;
}

} // namespace

FormatReader::Result FormatReader::Next(FormatToken& token) {
    if (pos_ >= format_.size()) {
        return Result::End;
    }
    token.Letter = 0;
    token.Count = 0;
    token.Literal.clear();
    token.Escaped = false;
    char16_t ch = format_[pos_];
    std::size_t count = RepeatCount(format_, pos_);
    if (ch == u'%') {
        // "%c" is the one-letter custom format "c".
        if (pos_ + 1 >= format_.size() || format_[pos_ + 1] == u'%') {
            return Result::Malformed;
        }
        ch = format_[++pos_];
        count = 1;
    }
    if (IsGroupingLetter(ch)) {
        token.Letter = ch;
        token.Count = count;
        pos_ += count;
        return Result::Token;
    }
    switch (ch) {
    case u'K':
    case u':':
    case u'/':
        token.Letter = ch;
        token.Count = 1;
        ++pos_;
        return Result::Token;
    case u'\'':
    case u'"':
        return ReadQuoted(ch, token);
    case u'\\':
        if (pos_ + 1 >= format_.size()) {
            return Result::Malformed;
        }
        token.Literal.push_back(format_[pos_ + 1]);
        token.Escaped = true;
        pos_ += 2;
        return Result::Token;
    default:
        token.Literal.push_back(ch);
        ++pos_;
        return Result::Token;
    }
}

// A quoted literal; a backslash inside takes the next character as is.
FormatReader::Result FormatReader::ReadQuoted(char16_t quote, FormatToken& token) {
    std::size_t k = pos_ + 1;
    for (;;) {
        if (k >= format_.size()) {
            return Result::Malformed;
        }
        if (format_[k] == quote) {
            break;
        }
        if (format_[k] == u'\\' && ++k >= format_.size()) {
            return Result::Malformed;
        }
        token.Literal.push_back(format_[k++]);
    }
    pos_ = k + 1;
    return Result::Token;
}

} // namespace System::DateTimeText
