#include "ostrel/text/StringConvertPaths.h"

#include "ostrel/platform/io/LongPathSetting.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

struct PathPairCase {
    std::u16string_view Base;
    std::u16string_view Other;
    std::optional<std::u16string_view> Expected;
};

TEST(StringConvertPathsTest, MakeRelativePathFromADirectory) {
    const PathPairCase cases[] = {
        {u"C:\\a\\b", u"C:\\a\\b\\c\\d.txt", u"c\\d.txt"},
        {u"C:\\a\\b", u"C:\\a\\x.txt", u"..\\x.txt"},
        {u"C:\\a", u"D:\\x.txt", u"D:\\x.txt"},
        {u"\\\\srv\\pipes\\a", u"\\\\srv\\pipes\\a\\b\\c.dwg", u"b\\c.dwg"},
        {u"", u"C:\\x.txt", std::nullopt},
        {u"C:\\a", u"", std::nullopt},
    };
    for (const PathPairCase& c : cases) {
        EXPECT_EQ(StringConvert::MakeRelativePath(c.Base, c.Other),
                  c.Expected ? std::optional<std::u16string>(*c.Expected) : std::nullopt)
            << Show(c.Base) << " " << Show(c.Other);
    }
    const std::u16string tooLong = u"C:\\" + std::u16string(260, u'x');
    EXPECT_EQ(StringConvert::MakeRelativePath(u"C:\\a", tooLong), tooLong);
}

TEST(StringConvertPathsTest, MakeAbsolutePathResolvesDots) {
    const PathPairCase cases[] = {
        {u"C:\\a\\b", u"c\\d.txt", u"C:\\a\\b\\c\\d.txt"},
        {u"C:\\a\\b", u"..\\..\\x.txt", u"C:\\x.txt"},
        {u"C:\\a\\b", u".\\x.txt", u"C:\\a\\b\\x.txt"},
        {u"C:\\a", u"D:\\y\\x.txt", u"D:\\y\\x.txt"},
        {u"\\\\srv\\pipes\\a", u"..\\..\\x.txt", u"\\\\srv\\pipes\\x.txt"},
        {u"", u"x.txt", std::nullopt},
        {u"C:\\a", u"", std::nullopt},
    };
    for (const PathPairCase& c : cases) {
        EXPECT_EQ(StringConvert::MakeAbsolutePath(c.Base, c.Other),
                  c.Expected ? std::optional<std::u16string>(*c.Expected) : std::nullopt)
            << Show(c.Base) << " " << Show(c.Other);
    }
    EXPECT_EQ(StringConvert::MakeAbsolutePath(u"C:\\" + std::u16string(250, u'a'), u"0123456789"),
              std::nullopt);
}

TEST(StringConvertPathsTest, MakeBasePathEndsInASeparator) {
    const PathPairCase cases[] = {
        {u"C:\\a\\b.txt", u"", u"C:\\a\\"}, {u"b.txt", u"", u"\\"},
        {u"C:\\b.txt", u"", u"C:\\"},       {u"C:\\a\\", u"", u"C:\\a\\"},
        {u"C:b.txt", u"", u"C:"},           {u"\\\\srv\\share\\b", u"", u"\\\\srv\\share\\"},
        {u"", u"", std::nullopt},
    };
    for (const PathPairCase& c : cases) {
        EXPECT_EQ(StringConvert::MakeBasePath(c.Base),
                  c.Expected ? std::optional<std::u16string>(*c.Expected) : std::nullopt)
            << Show(c.Base);
    }
}

TEST(StringConvertPathsTest, IsRegularAddressTellsFileUris) {
    struct Case {
        std::u16string_view Address;
        bool Regular;
        bool File;
    };
    const Case cases[] = {
        {u"https://example.com/a", true, false},
        {u"C:\\a\\b.txt", true, true},
        {u"\\\\srv\\share\\b.txt", true, true},
        {u"file:///C:/a.txt", true, true},
        {u"b.txt", false, false},
        {u"", false, false},
        {u"C:b.txt", false, false},
    };
    for (const Case& c : cases) {
        bool isFilePath = !c.File;
        EXPECT_EQ(StringConvert::IsRegularAddress(c.Address, isFilePath), c.Regular) << Show(c.Address);
        EXPECT_EQ(isFilePath, c.File) << Show(c.Address);
        EXPECT_EQ(StringConvert::IsRegularAddress(c.Address), c.Regular);
    }
}

TEST(StringConvertPathsTest, IsSameRootComparesDrivesAndSharesIgnoringCase) {
    EXPECT_TRUE(StringConvert::IsSameRoot(u"C:\\a\\b.txt", u"c:\\x"));
    EXPECT_TRUE(StringConvert::IsSameRoot(u"C:/a", u"c:\\x"));
    EXPECT_FALSE(StringConvert::IsSameRoot(u"C:\\a", u"D:\\a"));
    EXPECT_TRUE(StringConvert::IsSameRoot(u"\\\\Srv\\Share\\a", u"\\\\srv\\share\\b"));
    EXPECT_FALSE(StringConvert::IsSameRoot(u"\\\\srv\\one\\a", u"\\\\srv\\two\\a"));
    EXPECT_FALSE(StringConvert::IsSameRoot(u"C:\\a", u"a"));
    EXPECT_TRUE(StringConvert::IsSameRoot(u"a", u"b\\c"));
}

// A bare name stays bare and a file in a root directory gets one separator.
TEST(StringConvertPathsTest, GetCSVFilenameKeepsTheDirectory) {
    const PathPairCase cases[] = {
        {u"C:\\a\\b.txt", u"", u"C:\\a\\b.csv"}, {u"b.txt", u"", u"b.csv"},
        {u"C:\\b.txt", u"", u"C:\\b.csv"},       {u"C:\\a\\b", u"", u"C:\\a\\b.csv"},
        {u"a.b.txt", u"", u"a.b.csv"},           {u"", u"", u""},
    };
    for (const PathPairCase& c : cases) {
        EXPECT_EQ(StringConvert::GetCSVFilename(c.Base), *c.Expected) << Show(c.Base);
    }
}

TEST(StringConvertPathsTest, ConvertFileNameReplacesInvalidCharacters) {
    EXPECT_EQ(StringConvert::ConvertFileName(u"a:b?c"), u"a_b_c");
    EXPECT_EQ(StringConvert::ConvertFileName(u"a\\b/c*d\"e<f>g|h\ti"), u"a_b_c_d_e_f_g_h_i");
    EXPECT_EQ(StringConvert::ConvertFileName(u"a[1]"), u"a[1]");
    EXPECT_EQ(StringConvert::ConvertFileName(u"a[1]", true), u"a_1_");
    EXPECT_EQ(StringConvert::ConvertFileName(u"配管 φ100.dwg"), u"配管 φ100.dwg");
    EXPECT_EQ(StringConvert::GetInvalidExcelPathChars(), u"[]");
}

TEST(StringConvertPathsTest, IsValidPathNameChecksEachPart) {
    struct Case {
        std::u16string_view Path;
        bool Valid;
        bool ExcelValid;
    };
    const Case cases[] = {
        {u"C:\\a\\b.txt", true, true},
        {u"b.txt", true, true},
        {u"C:\\a*\\b.txt", false, false}, // wildcards in a directory
        {u"C:\\a?\\b.txt", false, false},
        {u"C:\\a\\b*.txt", false, false},
        {u"C:\\a\\b:c.txt", false, false},
        {u"C:\\a|b\\c.txt", false, false},
        {u"C:\\a\\b\u0001.txt", false, false},
        {u"C:\\[a]\\b.txt", true, false},
        {u"C:\\a\\b[1].xlsx", true, false},
        {u"C:\\", false, false},
        {u"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringConvert::IsValidPathName(c.Path, false), c.Valid) << Show(c.Path);
        EXPECT_EQ(StringConvert::IsValidPathName(c.Path, true), c.ExcelValid) << Show(c.Path);
    }
}

TEST(StringConvertPathsTest, IsValidPathLengthCountsCodePage932Bytes) {
    if (StringConvert::IsDisableMAXPATHLimit()) {
        GTEST_SKIP() << "long paths are enabled in this environment";
    }
    EXPECT_TRUE(StringConvert::IsValidPathLength(u"C:\\" + std::u16string(293, u'a')));  // 296 bytes
    EXPECT_FALSE(StringConvert::IsValidPathLength(u"C:\\" + std::u16string(294, u'a'))); // 297 bytes
    EXPECT_TRUE(StringConvert::IsValidPathLength(u"C:\\" + std::u16string(146, u'あ') + u"a"));
    EXPECT_FALSE(StringConvert::IsValidPathLength(u"C:\\" + std::u16string(147, u'あ')));
    EXPECT_TRUE(StringConvert::IsValidPathLength(u"C:\\a\\..\\" + std::u16string(290, u'a')));
    EXPECT_TRUE(StringConvert::IsValidPathLength(u"x.txt"));
    EXPECT_FALSE(StringConvert::IsValidPathLength(std::u16string(300, u'a')));
    EXPECT_FALSE(StringConvert::IsValidPathLength(u""));
    EXPECT_FALSE(StringConvert::IsValidPathLength(u"  "));
}

// The switch is whatever the environment said at the first call, for the rest
// of the process; ctest also runs this with OSTREL_LONG_PATHS_ENABLED=1.
TEST(StringConvertPathsTest, LongPathSwitchIsReadOnce) {
    const std::optional<std::u16string> setting = System::IO::LongPathSetting::Read();
    const char* raw = std::getenv(System::IO::LongPathSetting::VariableName);
    EXPECT_EQ(setting.has_value(), raw != nullptr);
    const bool enabled = setting == u"1";
    EXPECT_EQ(StringConvert::IsDisableMAXPATHLimit(), enabled);
    EXPECT_EQ(StringConvert::IsValidPathLength(u"C:\\" + std::u16string(400, u'a')), enabled);
    const Ostrel::Testing::ScopedEnvironment flipped(System::IO::LongPathSetting::VariableName,
                                                     std::string(enabled ? "0" : "1"));
    EXPECT_EQ(StringConvert::IsDisableMAXPATHLimit(), enabled);
}

TEST(StringConvertPathsTest, ParseRawCommandLineTrimsEachArgument) {
    using Arguments = std::vector<std::u16string>;
    EXPECT_EQ(StringConvert::ParseRawCommandLine(std::nullopt), std::nullopt);
    EXPECT_EQ(StringConvert::ParseRawCommandLine(u"  \t "), Arguments{});
    EXPECT_EQ(StringConvert::ParseRawCommandLine(u"  app.exe \" a b \" c\\\"d  "),
              (Arguments{u"app.exe", u"a b", u"c\"d"}));
    EXPECT_EQ(StringConvert::ParseRawCommandLine(u"\"C:\\Program Files\\app.exe\" /x"),
              (Arguments{u"C:\\Program Files\\app.exe", u"/x"}));
}

} // namespace
