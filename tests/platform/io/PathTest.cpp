#include "ostrel/platform/io/Path.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using System::IO::Path;

struct PartsCase {
    std::u16string_view Path;
    std::u16string_view Root;
    std::optional<std::u16string_view> Directory;
    std::u16string_view FileName;
    std::u16string_view Stem;
    std::u16string_view Extension;
};

const PartsCase partsCases[] = {
    {u"C:\\a\\b.txt", u"C:\\", u"C:\\a", u"b.txt", u"b", u".txt"},
    {u"C:\\b.txt", u"C:\\", u"C:\\", u"b.txt", u"b", u".txt"},
    {u"C:/a/b.tar.gz", u"C:/", u"C:/a", u"b.tar.gz", u"b.tar", u".gz"},
    {u"C:b.txt", u"C:", u"C:", u"b.txt", u"b", u".txt"},
    {u"b.txt", u"", u"", u"b.txt", u"b", u".txt"},
    {u"a\\b\\", u"", u"a\\b", u"", u"", u""},
    {u"\\\\server\\share\\x\\y.csv", u"\\\\server\\share", u"\\\\server\\share\\x", u"y.csv", u"y", u".csv"},
    {u"\\\\server\\share\\y", u"\\\\server\\share", u"\\\\server\\share", u"y", u"y", u""},
    {u"\\\\server\\share", u"\\\\server\\share", std::nullopt, u"share", u"share", u""},
    {u"C:\\", u"C:\\", std::nullopt, u"", u"", u""},
    {u"\\x", u"\\", u"\\", u"x", u"x", u""},
    {u"/tmp/x.", u"/", u"/tmp", u"x.", u"x", u""},
    {u"a\\.profile", u"", u"a", u".profile", u"", u".profile"},
    {u"", u"", std::nullopt, u"", u"", u""},
};

TEST(PathTest, TakesAPathApartByTheWindowsRules) {
    for (const PartsCase& c : partsCases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.Path)));
        EXPECT_EQ(Path::GetPathRoot(c.Path), c.Root);
        EXPECT_EQ(Path::GetDirectoryName(c.Path),
                  c.Directory ? std::optional<std::u16string>(*c.Directory) : std::nullopt);
        EXPECT_EQ(Path::GetFileName(c.Path), c.FileName);
        EXPECT_EQ(Path::GetFileNameWithoutExtension(c.Path), c.Stem);
        EXPECT_EQ(Path::GetExtension(c.Path), c.Extension);
    }
}

TEST(PathTest, TellsRootedFromFullyQualified) {
    EXPECT_TRUE(Path::IsPathFullyQualified(u"C:\\x"));
    EXPECT_TRUE(Path::IsPathFullyQualified(u"\\\\s\\share"));
    EXPECT_FALSE(Path::IsPathFullyQualified(u"C:x"));
    EXPECT_FALSE(Path::IsPathFullyQualified(u"\\x"));
    EXPECT_TRUE(Path::IsPathRooted(u"C:x"));
    EXPECT_TRUE(Path::IsPathRooted(u"/x"));
    EXPECT_FALSE(Path::IsPathRooted(u"x\\y"));
}

struct JoinCase {
    std::u16string_view First;
    std::u16string_view Second;
    std::u16string_view Expected;
};

TEST(PathTest, CombinesWithOneSeparator) {
    const JoinCase cases[] = {
        {u"C:\\a", u"b.txt", u"C:\\a\\b.txt"},
        {u"C:\\a\\", u"b.txt", u"C:\\a\\b.txt"},
        {u"C:", u"b.txt", u"C:b.txt"},
        {u"", u"b.txt", u"b.txt"},
        {u"C:\\a", u"D:\\b", u"D:\\b"},
        {u"C:\\a", u"\\b", u"\\b"},
        {u"a", u"", u"a\\"},
        {u"/tmp/a", u"b", u"/tmp/a/b"},
        {u"/tmp\\a", u"b", u"/tmp\\a\\b"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(Path::Combine(c.First, c.Second), c.Expected)
            << testing::PrintToString(std::u16string(c.First));
    }
}

TEST(PathTest, CanonicalizesDotsWithoutClimbingAboveTheRoot) {
    const JoinCase cases[] = {
        {u"C:\\a\\.\\b\\..\\c", u"", u"C:\\a\\c"},
        {u"C:\\..\\..\\x", u"", u"C:\\x"},
        {u"C:/a//b/", u"", u"C:\\a\\b\\"},
        {u"\\\\s\\sh\\..\\x", u"", u"\\\\s\\sh\\x"},
        {u"..\\a\\..\\..\\b", u"", u"..\\..\\b"},
        {u"a\\..", u"", u"."},
        {u"C:a\\..\\b", u"", u"C:b"},
        {u"a\\..\\", u"", u".\\"},
        {u".\\C:x\\.", u"", u".\\C:x"},          // not the drive-relative «C:x»
        {u"\\\\s\\x:\\b", u"", u"\\\\s\\x:\\b"}, // a share ending in «:» keeps its separator
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(Path::Canonicalize(c.First), c.Expected) << testing::PrintToString(std::u16string(c.First));
        EXPECT_EQ(Path::Canonicalize(c.Expected), c.Expected)
            << testing::PrintToString(std::u16string(c.First));
    }
}

TEST(PathTest, ResolvesAFullPathAgainstABase) {
    const JoinCase cases[] = {
        {u"b\\c.txt", u"C:\\a", u"C:\\a\\b\\c.txt"},     {u"..\\c.txt", u"C:\\a\\b", u"C:\\a\\c.txt"},
        {u"\\x.txt", u"C:\\a\\b", u"C:\\x.txt"},         {u"\\x.txt", u"\\\\s\\sh\\a", u"\\\\s\\sh\\x.txt"},
        {u"C:x.txt", u"C:\\a", u"C:\\a\\x.txt"},         {u"D:x.txt", u"C:\\a", u"D:\\x.txt"},
        {u"D:\\y\\.\\x.txt", u"C:\\a", u"D:\\y\\x.txt"}, {u"x.txt", u"/work/dir", u"\\work\\dir\\x.txt"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(Path::GetFullPath(c.First, c.Second), c.Expected)
            << testing::PrintToString(std::u16string(c.First));
    }
    EXPECT_THROW((void)Path::GetFullPath(u" ", u"C:\\"), System::ArgumentException);
    EXPECT_THROW((void)Path::GetFullPath(std::u16string_view(u"a\0b", 3), u"C:\\"),
                 System::ArgumentException);
}

TEST(PathTest, InvalidCharacterSetsAreThoseOfWindows) {
    const std::u16string_view path = Path::GetInvalidPathChars();
    const std::u16string_view name = Path::GetInvalidFileNameChars();
    EXPECT_EQ(path.size(), 36U);
    EXPECT_EQ(name.substr(0, path.size()), path);
    for (const char16_t c : std::u16string_view(u"\"<>|")) {
        EXPECT_NE(path.find(c), std::u16string_view::npos);
    }
    for (const char16_t c : std::u16string_view(u":*?\\/")) {
        EXPECT_EQ(path.find(c), std::u16string_view::npos);
        EXPECT_NE(name.find(c), std::u16string_view::npos);
    }
    EXPECT_EQ(path.find(u'\0'), 0U);
    EXPECT_EQ(path.find(u' '), std::u16string_view::npos);
}

} // namespace
