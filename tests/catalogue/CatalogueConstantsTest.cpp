/*
 * Checks the text catalogue in two forms, the constants compiled in from the headers and the
 * entries found by name at run time, against one table of expected texts. Each row of the table
 * names a constant, refers to it and spells out its text, and the first test takes every row
 * through both forms. The last test compares the sizes of the two catalogue scopes with fixed
 * numbers, which reveals entries that have no row. A new constant therefore needs a row in the
 * table and a higher count.
 */
#include "ostrel/catalogue/LanguageText.h"
#include "ostrel/catalogue/Lookup.h"
#include "ostrel/catalogue/MathLanguageText.h"
#include "ostrel/platform/Utf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

namespace Catalogue = Ostrel::Catalogue;
namespace MathText = Ostrel::Math::LanguageText;
namespace SizeText = Ostrel::LanguageText::Math;

// One row of the table. The name is the key for the lookup as well as the label in a failure
// message, so it must match the constant beside it; a slip in either shows up as a wrong text or a
// failed lookup.
struct Case {
    std::u16string_view name;     // below Ostrel::
    std::u16string_view constant; // the compile-time constant
    std::u16string_view text;     // the text it must hold
};

// Every constant the library carries, with its text written out independently of the data files.
const Case cases[] = {
    {u"LanguageText::Math::Text01", SizeText::Text01, u"サイズ未定"},
    {u"LanguageText::Math::Text02", SizeText::Text02, u"サイズ(書式付き)"},
    {u"LanguageText::Math::Text03", SizeText::Text03, u"サイズ"},
    {u"Math::LanguageText::Font::FamilyNameDefault1", MathText::Font::FamilyNameDefault1, u"HGPｺﾞｼｯｸM"},
    {u"Math::LanguageText::Font::FamilyNameDefault2", MathText::Font::FamilyNameDefault2, u"ＭＳ Ｐゴシック"},
    {u"Math::LanguageText::CommonDateFormat::Date01", MathText::CommonDateFormat::Date01, u"yyMMdd"},
    {u"Math::LanguageText::CommonDateFormat::Date02", MathText::CommonDateFormat::Date02, u"yyyyMMddHHmmss"},
    {u"Math::LanguageText::CommonDateFormat::Date03", MathText::CommonDateFormat::Date03, u"yyyyMMddHHmm"},
    {u"Math::LanguageText::CommonDateFormat::Date04", MathText::CommonDateFormat::Date04, u"yyyy年MM月dd日"},
    {u"Math::LanguageText::CommonDateFormat::Date05", MathText::CommonDateFormat::Date05, u"yyyy年M月d日"},
    {u"Math::LanguageText::CommonDateFormat::Date06", MathText::CommonDateFormat::Date06, u"yyyyMMdd_HHmmss"},
    {u"Math::LanguageText::CommonDateFormat::Date07", MathText::CommonDateFormat::Date07,
     u"yyyy年MM月dd日 HH時mm分ss秒"},
    {u"Math::LanguageText::CommonDateFormat::Date08", MathText::CommonDateFormat::Date08, u"yyyy/M/d H\\:mm"},
    {u"Math::LanguageText::CommonDateFormat::Date09", MathText::CommonDateFormat::Date09,
     u"MM月dd日HH時mm分_"},
    {u"Math::LanguageText::CommonDateFormat::Date10", MathText::CommonDateFormat::Date10, u"yyMMddHHmmss"},
    {u"Math::LanguageText::CommonDateFormat::Date11", MathText::CommonDateFormat::Date11,
     u"yyyy/MM/dd HH:mm:ss"},
    {u"Math::LanguageText::CommonDateFormat::Date12", MathText::CommonDateFormat::Date12,
     u"yyyy/MM/dd HH:mm"},
    {u"Math::LanguageText::CommonDateFormat::Date13", MathText::CommonDateFormat::Date13, u"yyyyMMdd"},
    {u"Math::LanguageText::CommonDateFormat::Date14", MathText::CommonDateFormat::Date14, u"yyyy/M/d H:m:s"},
    {u"Math::LanguageText::CommonDateFormat::Date15", MathText::CommonDateFormat::Date15, u"yyyy/M/d"},
    {u"Math::LanguageText::StringConvert::ZoneName01", MathText::StringConvert::ZoneName01, u"未設定"},
    {u"Math::LanguageText::StringConvert::RoomCategoryText", MathText::StringConvert::RoomCategoryText,
     u"部屋"},
    {u"Math::LanguageText::StringConvert::EntityListText", MathText::StringConvert::EntityListText,
     u"(一部)"},
    {u"Math::LanguageText::CommonFileFilter::Text01", MathText::CommonFileFilter::Text01,
     u"Microsoft Excelファイル(*.xlsx)|*.xlsx"},
    {u"Math::LanguageText::CommonFileFilter::Text02", MathText::CommonFileFilter::Text02,
     u"Microsoft Excelファイル(*.xlsx;*.xlsm;*.xls)|*.xlsx;*.xlsm;*.xls"},
    {u"Math::LanguageText::CommonFileFilter::Text03", MathText::CommonFileFilter::Text03,
     u"Excel ブック (*.xlsx)|*.xlsx|Excel マクロ有効ブック (*.xlsm)|*.xlsm|Excel 97-2003 ブック "
     u"(*.xls)|*.xls"},
    {u"Math::LanguageText::CommonFileFilter::Text04", MathText::CommonFileFilter::Text04,
     u"Microsoft Excelファイル(*.xls)|*.xls"},
    {u"Math::LanguageText::TemplateEdit::Text01", MathText::TemplateEdit::Text01, u"テンプレート"},
    {u"Math::LanguageText::TemplateEdit::Text02", MathText::TemplateEdit::Text02, u"テンプレートの削除"},
    {u"Math::LanguageText::TemplateEdit::Text03", MathText::TemplateEdit::Text03,
     u"Microsoft Excelファイル (*.xls)|*.xls"},
    {u"Math::LanguageText::TemplateEdit::Text04", MathText::TemplateEdit::Text04,
     u"Microsoft Excelファイル (*.xlsx)|*.xlsx"},
    {u"Math::LanguageText::TemplateEdit::Text05", MathText::TemplateEdit::Text05, u"ファイルから読み込み"},
    {u"Math::LanguageText::TemplateEdit::Text06", MathText::TemplateEdit::Text06, u"ファイルに保存"},
    {u"Math::LanguageText::TemplateEdit::Format01", MathText::TemplateEdit::Format01,
     u"{0}を削除します。よろしいですか"},
    {u"Math::LanguageText::TemplateEdit::Format02", MathText::TemplateEdit::Format02,
     u"{0}はすでに存在します。上書きしますか？"},
    {u"Math::LanguageText::TemplateEdit::Error01", MathText::TemplateEdit::Error01,
     u"テンプレート名を入力してください。"},
    {u"Math::LanguageText::TemplateEdit::Error02", MathText::TemplateEdit::Error02,
     u"すでに、このテンプレート名は使用されています。"},
    {u"Math::LanguageText::TemplateEdit::Error05", MathText::TemplateEdit::Error05,
     u"基となるテンプレートを取得することができませんでした。"},
    {u"Math::LanguageText::TemplateEdit::Error06", MathText::TemplateEdit::Error06,
     u"基となるテンプレートをコピーすることができませんでした。"},
    {u"Math::LanguageText::TemplateEdit::Error07", MathText::TemplateEdit::Error07,
     u"ファイルに保存できませんでした。"},
};

TEST(CatalogueConstants, HoldTheirTexts) {
    for (const Case& c : cases) {
        // The names are UTF-16 and the trace takes narrow text, hence the conversion. The trace
        // tells which row failed, since the loop runs through the same two checks for all of them.
        SCOPED_TRACE(System::Text::Utf16ToUtf8(c.name));
        // Compares the constant seen by the compiler, without going through the lookup.
        EXPECT_EQ(c.constant, c.text);
        // The expected text is wrapped in an optional so that a name that is not found compares
        // unequal and fails normally, with no empty result being dereferenced.
        EXPECT_EQ(Catalogue::Lookup(c.name), std::optional(c.text));
    }
}

// Both checks run at compile time, so a wrong text stops the build and the test body has nothing
// left to do when it runs.
TEST(CatalogueConstants, DateFormatKeepsTheEscapedColon) {
    // One backslash before the colon: the colon is a literal in a date format.
    static_assert(MathText::CommonDateFormat::Date08.size() == 14);
    // The text is yyyy/M/d H\:mm. The date and the space fill positions 0 to 8, so H is at 9, the
    // backslash at 10 and the colon at 11. The total of 14 leaves room for a single backslash; a
    // doubled one would make 15.
    static_assert(MathText::CommonDateFormat::Date08.substr(9, 3) == u"H\\:");
}

// The loop over the table cannot notice an entry that the table lacks, so the counts are checked
// here.
TEST(CatalogueConstants, TheLibraryCataloguesAreComplete) {
    // These are 2 font names, 15 date formats, 3 conversion texts, 4 file filters and 13 template
    // texts, the same as the rows above.
    EXPECT_EQ(Catalogue::List(u"Math::LanguageText::").size(), 37U);
    // A prefix is matched from the start of the name, so the names beginning with Math:: are not
    // counted here.
    EXPECT_EQ(Catalogue::List(u"LanguageText::Math::").size(), 3U);
}

} // namespace
