#include "ostrel/text/StringConvertRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

using Fields = std::vector<std::u16string>;

TEST(StringConvertRecordsCsv, WritesQuotedFieldsAndEmptyOnesAsNothing) {
    EXPECT_EQ(SC::GetCsvString(Fields{u"a", u"", u"b\"c"}), u"\"a\",,\"b\"\"c\"");
    EXPECT_EQ(SC::GetTabString(Fields{u"a", u"b\tc", u""}), u"\"a\"\t\"b\tc\"\t");
    EXPECT_EQ(SC::GetCsvString(Fields{}), u"");
    EXPECT_EQ(SC::GetCsvString(Fields{u"", u""}), u",");
    // The one list an empty line could not tell from no fields.
    EXPECT_EQ(SC::GetCsvString(Fields{u""}), u"\"\"");
}

TEST(StringConvertRecordsCsv, ReadsQuotedAndPlainFields) {
    struct Case {
        std::u16string_view line;
        Fields fields;
    };
    const Case cases[] = {
        {u"\"a,b\",c", {u"a,b", u"c"}},
        {u"\"a,b", {}},       // an open quoted field is dropped
        {u"x,\"a,b", {u"x"}}, // ... and only that field
        {u"", {}},
        {u"a,,b,", {u"a", u"", u"b", u""}},
        {u"\"\"", {u""}},
        {u"a\"b,\"c\"\"\"", {u"a\"b", u"c\""}}, // a mark inside a plain field is text
        {u"\"a\"b\",c", {u"a\"b", u"c"}},       // a mark not before a delimiter is text
        {u"\"a\nb\",c\r\nd", {u"a\nb", u"c\r\nd"}},
        {u" \"a\" ,b", {u" \"a\" ", u"b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::SplitCsvString(c.line), c.fields) << std::string(c.line.begin(), c.line.end());
    }
    EXPECT_EQ(SC::SplitTabString(u"\"a\tb\"\tc,d"), (Fields{u"a\tb", u"c,d"}));
    EXPECT_EQ(SC::SplitCsvString(u"a;\"b;c\"", u';'), (Fields{u"a", u"b;c"}));
}

// A doubled mark just before a delimiter once closed the field early:
// «"a"",b","c"» came back as «a"», «b"», «c».
TEST(StringConvertRecordsCsv, ReadsBackEveryWrittenLine) {
    EXPECT_EQ(SC::GetCsvString(Fields{u"a\",b", u"c"}), u"\"a\"\",b\",\"c\"");
    const std::vector<Fields> lists = {
        {u"a\",b", u"c"},
        {u"\"", u"\"\"", u",\"", u"\","},
        {u"", u"", u""},
        {u""},
        {u"\r\n", u"x\ny", u"\t"},
        {std::u16string(1, u'\xD800'), std::u16string(1, u'\xDC00') + u"\""},
        {u"配管,ダクト", u"「\"」"},
    };
    for (const Fields& fields : lists) {
        EXPECT_EQ(SC::SplitCsvString(SC::GetCsvString(fields)), fields);
        EXPECT_EQ(SC::SplitTabString(SC::GetTabString(fields)), fields);
    }
}

TEST(StringConvertRecordsCsv, DelimiterQuotationMarkSplitsPlainly) {
    EXPECT_EQ(SC::SplitCsvString(u"a\"\"b", u'"'), (Fields{u"a", u"", u"b"}));
}

TEST(StringConvertRecordsCsv, RecordsEndAtLineBreaksOutsideQuotes) {
    using Records = std::vector<Fields>;
    EXPECT_EQ(SC::detail::SplitCsvRecords(u"\"a\r\nb\",c\r\n\nd,\"e\"\n", u','),
              (Records{{u"a\r\nb", u"c"}, {}, {u"d", u"e"}}));
    EXPECT_EQ(SC::detail::SplitCsvRecords(u"a,\n\"b\"", u','), (Records{{u"a", u""}, {u"b"}}));
    EXPECT_EQ(SC::detail::SplitCsvRecords(u"", u','), Records{});
    EXPECT_EQ(SC::detail::SplitCsvRecords(u"a\n\"b\nc", u','), std::nullopt);
}
