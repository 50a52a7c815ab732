/*
 * Checks the parsing of parameter names such as Pipe(25)[2], where a base name is followed by
 * groups in parentheses and square brackets that are read by index. It also covers rewriting one
 * group in place, numbering the placeholders of a format, and splitting and joining type pairs at
 * a vertical bar.
 */
#include "ostrel/text/StringConvertRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

using Texts = std::vector<std::u16string>;

TEST(StringConvertRecordsParameters, BaseNameIsBeforeBracketsAndParentheses) {
    // The name ends at whichever kind of bracket comes first, so the order of the groups does not
    // matter.
    EXPECT_EQ(SC::GetParameterName(u"Pipe(25)[2]"), u"Pipe");
    EXPECT_EQ(SC::GetParameterName(u"Pipe[2](25)"), u"Pipe");
    EXPECT_EQ(SC::GetParameterName(u"Pipe"), u"Pipe");
    EXPECT_EQ(SC::GetParameterName(u""), std::nullopt);
}

TEST(StringConvertRecordsParameters, GroupsStopAtTheFirstEmptyOrOpenOne) {
    // Groups count from 0, so index 1 is (20). An index outside the groups gives the text "0", but
    // an empty name gives null.
    EXPECT_EQ(SC::GetParameterParenthesis(u"P(10)(20)", 1), u"20");
    EXPECT_EQ(SC::GetParameterParenthesis(u"P(10)(20)", 2), u"0");
    EXPECT_EQ(SC::GetParameterParenthesis(u"P(10)(20)", -1), u"0");
    EXPECT_EQ(SC::GetParameterParenthesis(u"", 0), std::nullopt);
    // An empty group ends the scan, which hides the (20) after it. An unclosed group is not
    // counted, so (1)(2)(3 has two.
    EXPECT_EQ(SC::CountParameterParenthesis(u"P()(20)"), 0);
    EXPECT_EQ(SC::CountParameterParenthesis(u"P(1)(2)(3"), 2);
    EXPECT_EQ(SC::CountParameterParenthesis(u""), 0);
    EXPECT_EQ(SC::GetParameterParenthesisToInt(u"P(25)", 0), 25);
    EXPECT_EQ(SC::GetParameterParenthesisToInt(u"", 0), 0);
    EXPECT_DOUBLE_EQ(SC::GetParameterParenthesisToDouble(u"P(1)(2.5)", 1), 2.5);
    // Only square brackets are counted here, so (25) is skipped and [x] has index 1. Unlike the
    // parenthesis form, an empty name gives "0".
    EXPECT_EQ(SC::GetParameterBracket(u"Pipe(25)[2][x]", 1), u"x");
    EXPECT_EQ(SC::GetParameterBracket(u"", 0), u"0");
    EXPECT_EQ(SC::GetParameterBracketToInt(u"Pipe[2]", 0), 2);
    EXPECT_DOUBLE_EQ(SC::GetParameterBracketToDouble(u"Pipe[0.5]", 0), 0.5);
}

TEST(StringConvertRecordsParameters, SetsOneParenthesisGroup) {
    std::u16string name = u"P(10)(20)";
    EXPECT_TRUE(SC::SetParameterParenthesis(name, 1, 5));
    EXPECT_EQ(name, u"P(10)(5)");
    // The new number may be longer than the old one; the text after the group moves along. When
    // the group does not exist, the name stays unchanged and the result is false.
    EXPECT_TRUE(SC::SetParameterParenthesis(name, 0, -300));
    EXPECT_EQ(name, u"P(-300)(5)");
    EXPECT_FALSE(SC::SetParameterParenthesis(name, 2, 1));
    EXPECT_EQ(name, u"P(-300)(5)");
    std::u16string empty;
    EXPECT_FALSE(SC::SetParameterParenthesis(empty, 0, 1));
    EXPECT_EQ(empty, u"");
}

TEST(StringConvertRecordsParameters, PlaceholdersBecomeOrdinals) {
    // The first element is the numbered format and the rest are the placeholder names in order. A
    // repeated name gets a new number each time, and an unclosed brace stays as text.
    EXPECT_EQ(SC::CreateParameterFormat(u"a{X}b{Y}"), (Texts{u"a{0}b{1}", u"X", u"Y"}));
    EXPECT_EQ(SC::CreateParameterFormat(u"{X}{X}c{open"), (Texts{u"{0}{1}c{open", u"X", u"X"}));
    EXPECT_EQ(SC::CreateParameterFormat(u"plain}"), (Texts{u"plain}"}));
    EXPECT_EQ(SC::CreateParameterFormat(u""), (Texts{u""}));
}

TEST(StringConvertRecordsParameters, ParameterTypePairs) {
    EXPECT_EQ(SC::SplitParameterType(u"A|B"), (Texts{u"A", u"B"}));
    EXPECT_EQ(SC::SplitParameterType(u"A"), (Texts{u"A", u""}));
    EXPECT_EQ(SC::SplitParameterType(u""), (Texts{u"", u""}));
    EXPECT_EQ(SC::SplitParameterType(u"A|B|C"), (Texts{u"A", u"B|C"}));
    EXPECT_EQ(SC::SplitParameterType(std::nullopt), std::nullopt);
    EXPECT_EQ(SC::GetParameterType(u"A|B"), u"A");
    EXPECT_EQ(SC::GetParameterType(std::nullopt), std::nullopt);
    // An empty second part leaves out the bar, and elements after the second are ignored.
    EXPECT_EQ(SC::JoinParameterType(Texts{u"A", u""}), u"A");
    EXPECT_EQ(SC::JoinParameterType(Texts{u"A", u"B", u"C"}), u"A|B");
    EXPECT_EQ(SC::JoinParameterType(Texts{}), u"");
}
