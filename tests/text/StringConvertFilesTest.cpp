#include "ostrel/text/StringConvertFiles.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/platform/io/FileSystem.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
using Ostrel::Testing::TemporaryDirectory;
using System::Text::Utf8ToUtf16;

std::u16string Native(const std::filesystem::path& path) {
    return Utf8ToUtf16(path.string());
}

TEST(StringConvertFilesTest, GetUniqueFileNameSkipsTakenNames) {
    const TemporaryDirectory directory;
    const std::u16string where = Native(directory.Path());
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"x", u"csv"), u"x");
    directory.Write("x.csv", "");
    directory.Write("x(2).csv", "");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"x", u"csv"), u"x(3)");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"x", u"txt"), u"x");
    // A directory takes the name too: no file can be written there.
    std::filesystem::create_directory(directory.Path() / "x(3).csv");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"x", u"csv"), u"x(4)");
    // The Windows form of the same directory names the same files.
    std::u16string windowsStyle = where;
    std::replace(windowsStyle.begin(), windowsStyle.end(), u'/', u'\\');
    EXPECT_EQ(StringConvert::GetUniqueFileName(windowsStyle + u"\\", u"x", u"csv"), u"x(4)");
    // A drive path is no relative path below the current directory.
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(directory.Path());
    std::filesystem::create_directories(directory.Path() / "C:" / "d");
    directory.Write("C:/d/x.csv", "");
    EXPECT_EQ(StringConvert::GetUniqueFileName(u"C:\\d", u"x", u"csv"), u"x");
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(u"C:\\d\\x.csv"));
    std::filesystem::current_path(current);
}

TEST(StringConvertFilesTest, GetUniqueFileNameConvertsAndDates) {
    const TemporaryDirectory directory;
    const std::u16string where = Native(directory.Path());
    directory.Write("a_1_.csv", "");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"a[1]", u"csv", false, true), u"a_1_(2)");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"a:b", u"csv", false, false), u"a_b");
    const std::u16string today = System::DateTime::Now().ToString(u"yyMMdd");
    EXPECT_EQ(StringConvert::GetUniqueFileName(where, u"log", u"txt", true, false), u"log - " + today);
}

// With every candidate taken the old rule handed back the base name, which exists.
TEST(StringConvertFilesTest, GetUniqueFileNameFailsWhenAllCandidatesExist) {
    const TemporaryDirectory directory;
    directory.Write("x.csv", "keep");
    for (int i = 2; i <= 1000; ++i) {
        directory.Write("x(" + std::to_string(i) + ").csv", "");
    }
    EXPECT_EQ(StringConvert::GetUniqueFileName(Native(directory.Path()), u"x", u"csv"), std::nullopt);
    const std::u16string path = Native(directory.Path() / "x.csv");
    EXPECT_EQ(StringConvert::ReplaceUniqueFileName(path), std::nullopt);
}

TEST(StringConvertFilesTest, ReplaceUniqueFileNameRenamesOnlyFilePaths) {
    const TemporaryDirectory directory;
    directory.Write("plan.dwg", "");
    EXPECT_EQ(StringConvert::ReplaceUniqueFileName(Native(directory.Path() / "plan.dwg")),
              Native(directory.Path() / "plan(2).dwg"));
    EXPECT_EQ(StringConvert::ReplaceUniqueFileName(Native(directory.Path() / "new.dwg")),
              Native(directory.Path() / "new.dwg"));
    EXPECT_EQ(StringConvert::ReplaceUniqueFileName(u"plan.dwg"), u"plan.dwg");
    EXPECT_EQ(StringConvert::ReplaceUniqueFileName(u"https://example.com/plan.dwg"),
              u"https://example.com/plan.dwg");
}

TEST(StringConvertFilesTest, GetUniqueNameCountsFromTwo) {
    const std::vector<std::u16string> list = {u"Layer", u"Layer(3)"};
    EXPECT_EQ(StringConvert::GetUniqueName(u"Layer", list), u"Layer(2)");
    EXPECT_EQ(StringConvert::GetUniqueName(u"Pipe", list), u"Pipe");
    const std::unordered_set<std::u16string> keys = {u"Layer", u"Layer(2)"};
    EXPECT_EQ(StringConvert::GetUniqueName(u"Layer", keys), u"Layer(3)");

    std::unordered_set<std::u16string> full = {u"Duct"};
    for (int i = 2; i <= 1000; ++i) {
        full.insert(u"Duct(" + Utf8ToUtf16(std::to_string(i)) + u")");
    }
    EXPECT_EQ(StringConvert::GetUniqueName(u"Duct", full), std::nullopt);
    const std::vector<std::u16string> fullList(full.begin(), full.end());
    EXPECT_EQ(StringConvert::GetUniqueName(u"Duct", fullList), std::nullopt);
}

TEST(StringConvertFilesTest, VerifyOrAddFileExtension) {
    const std::vector<std::u16string> csv = {u".csv"};
    const std::vector<std::u16string> several = {u"CSV", u".txt"};
    const std::vector<std::u16string> none;
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data", csv, u"csv"), u"data.csv");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data.CSV", csv, u"csv"), u"data.CSV");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data.txt", csv, u"csv"), u"data.txt.csv");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data.txt", several, u".csv"), u"data.txt");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data.txt", none, u"csv"), u"data.txt");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data", none, u"csv"), u"data.csv");
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(u"data", csv, u""), u"data");
}

TEST(StringConvertFilesTest, VerifyOrAddFilesExtensionUsesTheSelectedFilter) {
    System::Windows::Forms::FileDialog dialog;
    dialog.Filter = u"CSV (*.csv;*.tsv)|*.csv;*.tsv|All files (*.*)|*.*";
    dialog.FileNames = {u"a", u"b.tsv", u"c.txt"};
    dialog.DefaultExt = u"csv";
    EXPECT_EQ(StringConvert::VerifyOrAddFilesExtension(dialog),
              (std::vector<std::u16string>{u"a.csv", u"b.tsv", u"c.txt.csv"}));
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(dialog), u"a.csv");
    for (const int index : {2, 3, 0, -1}) {
        dialog.FilterIndex = index; // «*.*», or no such filter: names as chosen
        EXPECT_EQ(StringConvert::VerifyOrAddFilesExtension(dialog), dialog.FileNames) << index;
    }
    dialog.FilterIndex = 1;
    dialog.DefaultExt.clear();
    EXPECT_EQ(StringConvert::VerifyOrAddFilesExtension(dialog), dialog.FileNames);
    dialog.FileNames.clear();
    EXPECT_EQ(StringConvert::VerifyOrAddFileExtension(dialog), u"");
}

TEST(StringConvertFilesTest, ExistsUTF8ByteOrderMarkReadsTheFirstThreeBytes) {
    const TemporaryDirectory directory;
    EXPECT_TRUE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Write("bom.csv", "\xEF\xBB\xBF"
                                                                                         "a,b"))));
    EXPECT_TRUE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Write("only.csv", "\xEF\xBB\xBF"))));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Write("short.csv", "\xEF\xBB"))));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Write("plain.csv", "a,b"))));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Write("empty.csv", ""))));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Path() / "missing.csv")));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(Native(directory.Path())));
    EXPECT_FALSE(StringConvert::ExistsUTF8ByteOrderMark(u""));
    // Read errors reach the caller.
    EXPECT_THROW((void)System::IO::FileSystem::ReadFirstBytes(Native(directory.Path()), 3),
                 System::IOException);
    EXPECT_THROW((void)System::IO::FileSystem::ReadFirstBytes(Native(directory.Path() / "missing.csv"), 3),
                 System::IOException);
}

TEST(StringConvertFilesTest, IsEqualFontFamilyNameTakesEveryLocaleName) {
    const System::Drawing::FontFamily gothic(u"IPAGothic");
    EXPECT_TRUE(StringConvert::IsEqualFontFamilyName(&gothic, u"IPAGothic"));
    EXPECT_TRUE(StringConvert::IsEqualFontFamilyName(&gothic, u"IPAゴシック"));
    EXPECT_FALSE(StringConvert::IsEqualFontFamilyName(&gothic, u"IPAMincho"));
    EXPECT_FALSE(StringConvert::IsEqualFontFamilyName(&gothic, u"ipagothic"));
    EXPECT_FALSE(StringConvert::IsEqualFontFamilyName(nullptr, u"IPAGothic"));
}

} // namespace
