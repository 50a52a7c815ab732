#include "ostrel/text/StringConvertValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;

namespace {

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

struct Case {
    std::u16string_view text;
    double expected;
    bool err;
};

void Check(const Case& c) {
    bool err = false;
    const double value = SC::Calculate(c.text, err);
    EXPECT_EQ(value, c.expected) << Narrow(c.text);
    EXPECT_EQ(err, c.err) << Narrow(c.text);
}

} // namespace

TEST(StringConvertValuesCalculate, Arithmetic) {
    const Case cases[] = {
        {u"1+2*3", 7, false},           {u"(1+2)*3", 9, false},    {u"-5+3", -2, false},
        {u"2*-3", -6, false},           {u"--2", 2, false},        {u"10/4", 2.5, false},
        {u"2*3*4", 24, false},          {u"24/2/3", 4, false},     {u"1-2-3", -4, false},
        {u"8/2*4", 16, false},          {u"((2))", 2, false},      {u"2(3)", 5, false},
        {u"(1)(2)", 3, false},          {u"1,234+1", 1235, false}, {u" 1 + 2 ", 3, false},
        {u"1.5*2", 3, false},           {u".5+1.", 1.5, false},    {u"3-(1+1)*2", -1, false},
        {u"-(2+3)", -5, false},         {u"2*(3+4)-1", 13, false}, {u"42", 42, false},
        {u"0.1+0.2", 0.1 + 0.2, false},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST(StringConvertValuesCalculate, Functions) {
    const Case cases[] = {
        {u"MAX(1|5|3)", 5, false},
        {u"MIN(4|2)", 2, false},
        {u"SQR(16)", 4, false},
        {u"MAX(7)", 7, false},
        {u"MAX(1+1|3*1)", 3, false},
        {u"2*MAX(1|2)", 4, false},
        {u"SQR(SQR(16))", 2, false},
        {u"max(1|2)", 12, false}, // lower-case names are not functions
        {u"MAX(-1|-2)", -1, false},
        {u"MIN(|5)", 0, false}, // an empty argument is 0
        {u"SQR(-1)", 0, false}, // NaN becomes 0
        // A '|' inside a nested function call belongs to that call.
        {u"MAX(1|MIN(2|3))", 2, false},
        {u"MIN(MAX(1|9)|5)", 5, false},
        {u"MAX(MIN(4|8)|MIN(3|7)|1)", 4, false},
        // Without nested calls every '|' separates, as it always has: the
        // pieces «(1» and «2)» read as 1 and 2.
        {u"MAX((1|2)|3)", 3, false},
        {u"MAX((5|2))", 5, false},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST(StringConvertValuesCalculate, LenientAndFailingTexts) {
    const Case cases[] = {
        {u"1/0", 0, false},  // infinity becomes 0
        {u"0/0", 0, false},  // NaN too
        {u"*3", 0, true},    // an operator without its left operand
        {u"3*", 0, true},    // nor its right one
        {u"1.2.3", 0, true}, // a malformed number
        {u"1+2.3.4", 0, true}, {u"", 0, true},       {u"abc", 0, false}, // no digits: 0
        {u"(1+2", 12, false}, // an unclosed group is read as one number
        {u"1+(2", 3, false},   {u"1)+2", 12, false}, {u"()", 0, false},
        {u"2* ", 0, false},  // a blank operand is 0
        {u"1e5", 15, false}, // letters are dropped
    };
    for (const Case& c : cases) {
        Check(c);
    }
    // A number beyond the double range fails; one too small for it is 0.
    Check({std::u16string(400, u'9'), 0, true});
    std::u16string tiny = u"0.";
    tiny.append(400, u'0');
    tiny.append(u"1");
    Check({tiny, 0, false});
}

TEST(StringConvertValuesCalculate, ErrorFlagIsNeverCleared) {
    bool err = true;
    EXPECT_EQ(SC::Calculate(u"1+2", err), 3); // the value does not depend on the incoming flag
    EXPECT_TRUE(err);
    EXPECT_EQ(SC::Calculate(u"*"), 0);
}

TEST(StringConvertValuesCalculate, NestingIsBoundedOnlyByTheText) {
    const auto nested = [](std::size_t levels, std::u16string_view open, std::u16string_view inner) {
        std::u16string text;
        for (std::size_t i = 0; i < levels; ++i) {
            text.append(open);
        }
        text.append(inner);
        text.append(levels, u')');
        return text;
    };
    Check({nested(300, u"(", u"1+2"), 3, false});
    Check({nested(300, u"(2*", u"3"), std::pow(2.0, 300) * 3, false});
    // Far deeper than any call stack would allow.
    Check({nested(100000, u"(", u"1"), 1, false});
    Check({nested(100000, u"MAX(1|", u"2"), 2, false});
    Check({nested(100000, u"SQR(", u"1"), 1, false});
    Check({std::u16string(100000, u'(') + u"1", 1, false}); // never closed
    Check({nested(100000, u"(", u"1.2.3"), 0, true});       // a failure deep inside
}

TEST(StringConvertValuesCalculate, LongExpressionsTakeLinearTime) {
    std::u16string sum;
    std::u16string product;
    std::u16string groups;
    for (int i = 0; i < 250000; ++i) {
        sum.append(u"1+");
        product.append(u"1*");
        groups.append(u"(1)+");
    }
    sum.append(u"1");
    product.append(u"2");
    groups.append(u"(1)");
    // Quadratic work on these would run into the test's time limit.
    Check({sum, 250001, false});
    Check({product, 2, false});
    Check({groups, 250001, false});
}
