/*
 * Tests the catalogue generator from both ends: the header and table it produced during the build,
 * and its reading, checking and writing functions called directly on small texts in memory. The
 * direct tests follow the tool's own order: ReadCatalogue for each file, then CheckCatalogues over
 * the files together, then WriteHeader or WriteTable. Both reading and checking append to one list
 * of diagnostics, so most tests compare its size, lines and messages. Expected messages are spelt
 * out, so a change of wording in the tool has to be made here too.
 */
#include "CatalogueData.h"
#include "CatalogueWriter.h"

#include "ostrel/catalogue/Lookup.h"
#include "ostrel/catalogue/SampleCatalogue.h"
#include "ostrel/catalogue/SampleTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Ostrel::CatalogueTool;

// Runs reading and checking over a single file and returns the diagnostics of both steps. The
// default path is the one the expected messages name, as in "first at sample.tsv:1".
std::vector<Diagnostic> Check(std::string_view text, const std::string& path = "sample.tsv") {
    std::vector<Diagnostic> diagnostics;
    const std::vector<CatalogueFile> files{ReadCatalogue(text, path, diagnostics)};
    CheckCatalogues(files, diagnostics);
    return diagnostics;
}

TEST(CatalogueGenerator, GeneratedHeaderKeepsEveryText) {
    // tools/data/SampleCatalogue.tsv, generated at build time: BOM, CR line ends, escapes, control bytes.
    namespace Sample = Ostrel::StringKey::Sample;
    // The constants are compared with escapes already resolved, so this covers the whole path from
    // data file through generated literal to compiled text.
    EXPECT_EQ(Sample::Quoted, u"\"{0}\" \\ \t|\n|\r");
    EXPECT_EQ(Sample::Inner::Control, u"a\001b?\177");
    EXPECT_EQ(Sample::Empty, u"");
    EXPECT_EQ(Sample::Japanese, u"全角ｶﾅ");
    // Its table serves the look-up like the library's own.
    namespace Catalogue = Ostrel::Catalogue;
    // The four entries are the constants checked above; the empty text counts as an entry like the
    // others.
    EXPECT_EQ(Ostrel::Sample::CatalogueTable.size(), 4U);
    EXPECT_EQ(Catalogue::Lookup(Ostrel::Sample::CatalogueTable, u"StringKey::Sample::Inner::Control"),
              std::optional(Sample::Inner::Control));
    // The prefix also covers nested classes: Inner::Control is among the four.
    EXPECT_EQ(Catalogue::List(Ostrel::Sample::CatalogueTable, u"StringKey::Sample::").size(), 4U);
    EXPECT_FALSE(Catalogue::Lookup(u"StringKey::Sample::Empty")); // not part of the library's table
}

TEST(CatalogueGenerator, ReadsLinesWithTheirNumbers) {
    std::vector<Diagnostic> diagnostics;
    // The byte order mark stands before the "#", so the first line is skipped as a comment only if
    // the mark is removed first. Line ends are mixed on purpose: CR LF on the first three lines
    // and a bare LF on the last.
    const CatalogueFile file = ReadCatalogue("\xEF\xBB\xBF# comment\r\n\r\n"
                                             "Ostrel::LanguageText::Main::RibbonHomeOpen\tText01\tA\\\\B\r\n"
                                             "Ostrel::Math::LanguageText::Font\tFamilyNameDefault1\t\n",
                                             "dir/Texts.tsv", diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(file.Header, "Texts.h");
    ASSERT_EQ(file.Constants.size(), 2U);
    EXPECT_EQ(file.Constants[0].Line, 3);
    EXPECT_EQ(file.Constants[0].Text, "A\\B");
    // Only the leading "Ostrel::" is dropped; for the other root, "Math::" stays in the look-up
    // name.
    EXPECT_EQ(file.Constants[0].LookupName(), "LanguageText::Main::RibbonHomeOpen::Text01");
    EXPECT_EQ(file.Constants[1].Line, 4);
    EXPECT_EQ(file.Constants[1].LookupName(), "Math::LanguageText::Font::FamilyNameDefault1");
}

TEST(CatalogueGenerator, RefusesWithFileAndLine) {
    struct Case {
        std::string_view text;
        int line;
        std::string_view message;
    };
    const std::string_view key = "Ostrel::StringKey::Debug";
    // Each row holds exactly one fault. The duplicate and the name that is also a class are found
    // by CheckCatalogues, the others while reading. In the row that expects byte 32, the class
    // path takes 24 bytes, the name 5 and the two tabs 2, so the bad byte follows 31 good ones;
    // its line is 3 because the blank and comment lines count.
    const Case cases[] = {
        {"Ostrel::StringKey::Debug\tKey01\ta\nOstrel::StringKey::Debug\tKey01\tb\n", 2,
         "duplicate name Ostrel::StringKey::Debug::Key01 (first at sample.tsv:1)"},
        {"Ostrel::StringKey::Debug\t01Key\ta\n", 1, "the name \"01Key\" is not an identifier"},
        {"Ostrel::StringKey::Debug\tKey 01\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::Debug\t\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::Debug\tdelete\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::Debug\t_Key\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::Debug\tKey__01\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::Debug\tK\xC3\xA9y\ta\n", 1, "is not an identifier"},
        {"Ostrel::StringKey::De-bug\tKey01\ta\n", 1, "has \"De-bug\", which is not an identifier"},
        {"Ostrel::StringKey::\tKey01\ta\n", 1, "has \"\", which is not an identifier"},
        {"Ostrel::StringKey::switch\tKey01\ta\n", 1, "has \"switch\""},
        {"Ostrel::StringKey\tKey01\ta\n", 1, "must name a class under"},
        {"Ostrel::StringKeys::Debug\tKey01\ta\n", 1, "must name a class under"},
        {"Ostrel::Math::Point\tKey01\ta\n", 1, "must name a class under"},
        {"Debug\tKey01\ta\n", 1, "must name a class under"},
        {"\n# c\nOstrel::StringKey::Debug\tKey01\t\x80\n", 3, "the line is not valid UTF-8 (byte 32)"},
        {"Ostrel::StringKey::Debug\tKey01\t\xC0\x80\n", 1, "not valid UTF-8"},         // overlong
        {"Ostrel::StringKey::Debug\tKey01\t\xED\xA0\x80\n", 1, "not valid UTF-8"},     // a surrogate
        {"Ostrel::StringKey::Debug\tKey01\t\xF4\x90\x80\x80\n", 1, "not valid UTF-8"}, // past U+10FFFF
        {"Ostrel::StringKey::Debug\tKey01\t\xE3\x81", 1, "not valid UTF-8"},           // cut short
        {"Ostrel::StringKey::Debug\tKey01\n", 1,
         "expected 3 tab-separated fields (class path, name, text), found 2"},
        {"Ostrel::StringKey::Debug\tKey01\ta\tb\n", 1, "found 4"},
        {"Ostrel::StringKey::Debug\tKey01\tH\\:mm\n", 1, "unknown escape \\:"},
        {"Ostrel::StringKey::Debug\tKey01\ta\\\n", 1, "lone backslash"},
        {"Ostrel::StringKey::Debug\tTools\ta\nOstrel::StringKey::Debug::Tools\tKey01\tb\n", 1,
         "the name Ostrel::StringKey::Debug::Tools is also a class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::vector<Diagnostic> diagnostics = Check(c.text);
        // Must be an ASSERT, since the next lines read diagnostics[0]. It also shows that a
        // refused line yields one message and no follow-up errors.
        ASSERT_EQ(diagnostics.size(), 1U);
        const std::string printed = diagnostics[0].ToString();
        EXPECT_EQ(diagnostics[0].Line, c.line);
        EXPECT_TRUE(printed.starts_with("sample.tsv:" + std::to_string(c.line) + ": error: ")) << printed;
        // The expected message is searched for as a part of the printed text, so a row may give
        // only the piece that matters.
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    }
    // The counterpart to the refusals: a text using all four escapes, for backslash, tab, line
    // feed and carriage return, passes without a diagnostic.
    EXPECT_TRUE(Check(std::string(key) + "\tKey01\ta\\\\\\t\\n\\r\n").empty());
}

TEST(CatalogueGenerator, ReportsEveryRefusedLineAndKeepsTheRest) {
    std::vector<Diagnostic> diagnostics;
    // The first line fails on its name and the third on its escape, with a good line between them,
    // so reading has to carry on after a refusal.
    const CatalogueFile file = ReadCatalogue("Ostrel::StringKey::A\t1\ta\n"
                                             "Ostrel::StringKey::A\tGood\tb\n"
                                             "Ostrel::StringKey::A\tBad\t\\x\n",
                                             "sample.tsv", diagnostics);
    ASSERT_EQ(diagnostics.size(), 2U);
    EXPECT_EQ(diagnostics[0].Line, 1);
    EXPECT_EQ(diagnostics[1].Line, 3);
    ASSERT_EQ(file.Constants.size(), 1U);
    EXPECT_EQ(file.Constants[0].Name, "Good");
}

TEST(CatalogueGenerator, RefusesFilesThatCannotNameAHeader) {
    for (const std::string path : {"my-texts.tsv", "dir/Lookup.tsv", "1st.tsv"}) {
        // The contents are empty, so the one diagnostic can only come from the file name: a
        // hyphen, the reserved header Lookup.h, and a leading digit.
        const std::vector<Diagnostic> diagnostics = Check("", path);
        ASSERT_EQ(diagnostics.size(), 1U) << path;
        EXPECT_EQ(diagnostics[0].Line, 0);
        EXPECT_TRUE(diagnostics[0].ToString().starts_with(path + ": error: the file name"));
    }
    std::vector<Diagnostic> diagnostics;
    // The folders differ but the stem does not, so both files would be written as Texts.h in the
    // one output folder.
    const std::vector<CatalogueFile> files{ReadCatalogue("", "a/Texts.tsv", diagnostics),
                                           ReadCatalogue("", "b/Texts.tsv", diagnostics)};
    CheckCatalogues(files, diagnostics);
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_EQ(diagnostics[0].ToString(), "b/Texts.tsv: error: writes the same header Texts.h as a/Texts.tsv");
}

TEST(CatalogueGenerator, RefusesADuplicateAcrossFiles) {
    std::vector<Diagnostic> diagnostics;
    // The order of the list decides which file is blamed: the later one is reported and the
    // earlier one is named as the first. The comment line in the second file makes the two line
    // numbers differ, so mixing them up would fail.
    const std::vector<CatalogueFile> files{
        ReadCatalogue("Ostrel::LanguageText::Math\tText01\ta\n", "Own.tsv", diagnostics),
        ReadCatalogue("# host\nOstrel::LanguageText::Math\tText01\tb\n", "Host.tsv", diagnostics)};
    CheckCatalogues(files, diagnostics);
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_EQ(diagnostics[0].ToString(),
              "Host.tsv:2: error: duplicate name Ostrel::LanguageText::Math::Text01 (first at Own.tsv:1)");
}

// The second input is split into two literals because "\x017" would be read as one hexadecimal
// escape. Its bytes are 1, the character 7 and 127, which come out as \001, 7 and \177.
TEST(CatalogueGenerator, WritesLiteralsThatReadBack) {
    EXPECT_EQ(ToLiteralBody("a\"b\\c\td\ne\rf"), "a\\\"b\\\\c\\td\\ne\\rf");
    // Octal escapes always take three digits, so a following digit stays a character.
    EXPECT_EQ(ToLiteralBody("\x01"
                            "7\x7F"),
              "\\0017\\177");
    EXPECT_EQ(ToLiteralBody("サイズ"), "サイズ");
}

TEST(CatalogueGenerator, GroupsClassesInFileOrderAndSortsTheTable) {
    std::vector<Diagnostic> diagnostics;
    const std::vector<CatalogueFile> files{ReadCatalogue("Ostrel::StringKey::B\tKey02\tb\n"
                                                         "Ostrel::StringKey::A\tKey01\ta\n"
                                                         "Ostrel::StringKey::B\tKey01\tc\n",
                                                         "Keys.tsv", diagnostics)};
    ASSERT_TRUE(diagnostics.empty());
    const std::string header = WriteHeader(files[0]);
    // B comes first because it is met first, and its second constant joins the same namespace
    // block. Key02 stays ahead of Key01, as in the file.
    EXPECT_NE(header.find("namespace Ostrel::StringKey::B {\n"
                          "inline constexpr ::std::u16string_view Key02 = u\"b\";\n"
                          "inline constexpr ::std::u16string_view Key01 = u\"c\";\n"
                          "} // namespace Ostrel::StringKey::B\n\n"
                          "namespace Ostrel::StringKey::A {\n"),
              std::string::npos)
        << header;
    const std::string table = WriteTable(files, "Host::Texts");
    EXPECT_NE(table.find("#include \"ostrel/catalogue/Keys.h\"\n"), std::string::npos);
    EXPECT_NE(table.find("namespace Host::Texts {"), std::string::npos);
    EXPECT_NE(table.find("::std::array<::Ostrel::Catalogue::Entry, 3> CatalogueTable{{"), std::string::npos);
    // The table ignores file order: its entries run by look-up name, A::Key01, B::Key01, B::Key02.
    EXPECT_NE(table.find("    {u\"StringKey::A::Key01\", ::Ostrel::StringKey::A::Key01},\n"
                         "    {u\"StringKey::B::Key01\", ::Ostrel::StringKey::B::Key01},\n"
                         "    {u\"StringKey::B::Key02\", ::Ostrel::StringKey::B::Key02},\n"),
              std::string::npos)
        << table;
}

} // namespace
