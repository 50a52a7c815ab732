/*
 * Compares the ways of splitting text: by a separator with a limit on the pieces, by a pattern or
 * literal, by white space, and at the × of a size. They differ mainly in what they do with empty
 * text and empty pieces.
 */
#include "ostrel/platform/Exceptions.h"
#include "ostrel/text/StringConvertRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

using Texts = std::vector<std::u16string>;

TEST(StringConvertRecordsSplit, SplitKeepsTheRestInTheLastPiece) {
    EXPECT_EQ(SC::Split(u"a-b-c-d", u"-", 2), (Texts{u"a", u"b-c-d"}));
    EXPECT_EQ(SC::Split(u"a--b", u"--", 5), (Texts{u"a", u"b"}));
    EXPECT_EQ(SC::Split(u"-a-", u'-', 10), (Texts{u"", u"a", u""}));
    EXPECT_EQ(SC::Split(u"a-b", u'-', 1), (Texts{u"a-b"}));
    // A limit below 1 acts like 1 and returns the text whole.
    EXPECT_EQ(SC::Split(u"a-b", u'-', -3), (Texts{u"a-b"}));
    EXPECT_EQ(SC::Split(u"a-b", u"", 3), (Texts{u"a-b"}));
    EXPECT_EQ(SC::Split(u"", u'-', 3), Texts{});
}

TEST(StringConvertRecordsSplit, SplitByPatternOrLiteral) {
    EXPECT_EQ(SC::Split(u"a1b22c", u"[0-9]+", true), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(SC::Split(u"a.b", u".", false), (Texts{u"a", u"b"}));
    // As a pattern the dot matches each of the three characters, which leaves four empty pieces
    // around them.
    EXPECT_EQ(SC::Split(u"a.b", u".", true), (Texts{u"", u"", u"", u""}));
    EXPECT_EQ(SC::Split(u"", u",", false), (Texts{u""}));
    EXPECT_EQ(SC::Split(u"", u",", true), (Texts{u""}));
    EXPECT_THROW((void)SC::Split(u"a", u"(", true), System::ArgumentException);
}

TEST(StringConvertRecordsSplit, WhiteSpaceAndSizeNotation) {
    EXPECT_EQ(SC::SplitByWhiteSpace(u"  a \t b\u3000c\r\n"), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(SC::SplitByWhiteSpace(u" \n "), Texts{});
    EXPECT_EQ(SC::SplitX(u"200×100"), (Texts{u"200", u"100"}));
    // Empty pieces are kept here, whereas the white space form drops them.
    EXPECT_EQ(SC::SplitX(u"×1××2"), (Texts{u"", u"1", u"", u"2"}));
    EXPECT_EQ(SC::SplitX(u""), Texts{});
}
