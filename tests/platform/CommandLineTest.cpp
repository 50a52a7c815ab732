#include "ostrel/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Arguments = std::vector<std::u16string>;

struct SplitCase {
    std::u16string_view Line;
    Arguments Expected;
};

TEST(CommandLineTest, SplitsByTheWindowsRules) {
    const SplitCase cases[] = {
        {u"prog a b", {u"prog", u"a", u"b"}},
        {u"prog  \t a", {u"prog", u"a"}},
        {u"\"C:\\Program Files\\x.exe\" a", {u"C:\\Program Files\\x.exe", u"a"}},
        {u"C:\\dir\\x.exe \"two words\" plain", {u"C:\\dir\\x.exe", u"two words", u"plain"}},
        {u"p a\\\\b", {u"p", u"a\\\\b"}},
        {u"p a\\\"b", {u"p", u"a\"b"}},
        {u"p a\\\\\"b c\"", {u"p", u"a\\b c"}},
        {u"p a\\\\\\\"b", {u"p", u"a\\\"b"}},
        {u"p \"a\"\"b c\"", {u"p", u"a\"b", u"c"}},
        {u"p \"\"", {u"p", u""}},
        {u"p \"unclosed run", {u"p", u"unclosed run"}},
        {u"\"p\\\" x", {u"p\\", u"x"}},
        {u"p a\"b c\"d", {u"p", u"ab cd"}},
        {u"", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(System::CommandLine::Split(c.Line), c.Expected)
            << testing::PrintToString(std::u16string(c.Line));
    }
}

} // namespace
