/*
 * Checks path conversion against fixed expectations: one function leads from a directory to a
 * file, the other joins two paths and resolves dots. Both return an optional that is empty on
 * failure, so the tests cover refused input as well as results. Length limits are probed from both
 * sides.
 */
#include "ostrel/platform/io/ShellPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using System::IO::ShellPath;

struct RelativeCase {
    std::u16string_view From; // a directory
    std::u16string_view To;   // a file
    std::optional<std::u16string_view> Expected;
};

TEST(ShellPathTest, RelativePathFromADirectoryToAFile) {
    // Case and slash direction do not matter when parts are compared. The target's last part is a
    // file name and is not matched as a directory, so C:\a\b to itself gives ..\b. Without a
    // common root or first part there is no result.
    const RelativeCase cases[] = {
        {u"C:\\a\\b", u"C:\\a\\b\\c\\d.txt", u".\\c\\d.txt"},
        {u"C:\\a\\b\\", u"C:\\a\\b\\d.txt", u".\\d.txt"},
        {u"C:\\a\\b", u"C:\\a\\x\\d.txt", u"..\\x\\d.txt"},
        {u"C:\\a\\b\\c", u"C:\\d.txt", u"..\\..\\..\\d.txt"},
        {u"c:\\A\\B", u"C:/a/b/d.txt", u".\\d.txt"},
        {u"C:\\a\\b", u"C:\\a\\b", u"..\\b"},
        {u"\\\\s\\share\\a", u"\\\\S\\SHARE\\b.txt", u"..\\b.txt"},
        {u"a\\b", u"a\\c.txt", u"..\\c.txt"},
        {u"C:\\a", u"D:\\x.txt", std::nullopt},
        {u"\\\\s\\one\\a", u"\\\\s\\two\\a\\b.txt", std::nullopt},
        {u"x", u"y\\z.txt", std::nullopt},
        {u"C:\\a", u"a\\b.txt", std::nullopt},
    };
    for (const RelativeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.From)) + " " +
                     testing::PrintToString(std::u16string(c.To)));
        const std::optional<std::u16string> relative = ShellPath::RelativePathTo(c.From, true, c.To, false);
        // Stops the test on a mismatch, so the dereference below finds a value.
        ASSERT_EQ(relative.has_value(), c.Expected.has_value());
        if (c.Expected) {
            EXPECT_EQ(*relative, *c.Expected);
        }
    }
}

TEST(ShellPathTest, RelativePathFailsBeyondTheBuffer) {
    // 3 + 255 = 258 characters are accepted as input; adding \f makes 260, which is refused even
    // though the result would be short.
    const std::u16string deep = u"C:\\" + std::u16string(255, u'a');
    EXPECT_EQ(ShellPath::RelativePathTo(u"C:\\x", true, deep + u"\\f", false), std::nullopt);
    EXPECT_EQ(ShellPath::RelativePathTo(deep, true, u"C:\\f", false), u"..\\f");
    // 64 directories up and a file: 3 × 64 + 1 = 193 characters fit, 90 up (271) do not.
    std::u16string from = u"C:";
    for (int i = 0; i < 64; ++i) {
        from.append(u"\\d");
    }
    EXPECT_EQ(ShellPath::RelativePathTo(from, true, u"C:\\f", false)->size(), 193U);
    for (int i = 0; i < 26; ++i) {
        from.append(u"\\d");
    }
    EXPECT_EQ(ShellPath::RelativePathTo(from, true, u"C:\\f", false), std::nullopt);
}

TEST(ShellPathTest, CombineResolvesDotsAndKeepsRoots) {
    EXPECT_EQ(ShellPath::Combine(u"C:\\a\\b", u"..\\c\\.\\d.txt"), u"C:\\a\\c\\d.txt");
    EXPECT_EQ(ShellPath::Combine(u"C:\\a", u"..\\..\\..\\d.txt"), u"C:\\d.txt");
    EXPECT_EQ(ShellPath::Combine(u"C:\\a", u"D:\\x\\..\\y"), u"D:\\y");
    EXPECT_EQ(ShellPath::Combine(u"C:\\a\\b", u"\\y"), u"C:\\y");
    EXPECT_EQ(ShellPath::Combine(u"\\\\s\\sh\\a", u"..\\y"), u"\\\\s\\sh\\y");
    EXPECT_EQ(ShellPath::Combine(u"", u""), std::nullopt);
    // 3 + 250 + 1 + 10 = 264 characters are refused, while the next join gives 259 and fits.
    EXPECT_EQ(ShellPath::Combine(u"C:\\" + std::u16string(250, u'a'), u"0123456789"), std::nullopt);
    EXPECT_EQ(ShellPath::Combine(u"C:\\" + std::u16string(250, u'a'), u"01234"),
              u"C:\\" + std::u16string(250, u'a') + u"\\01234");
}

} // namespace
