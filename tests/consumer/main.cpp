// An outside program built against the installed package.
#include "ostrel/Math.h"
#include "ostrel/catalogue/CatalogueTable.h"
#include "ostrel/catalogue/HostTexts.h"

#include <cstdio>

int main() {
    using namespace Ostrel::Math;
    Point p = Point::XVector;
    p.RotateZ(90);
    p.Round();
    const std::u16string text = p.ToRoundString(1);
    // The generated catalogue headers are installed with the library.
    const auto size = Ostrel::Catalogue::Lookup(u"LanguageText::Math::Text03");
    if (text != u"0.0,1.0,0.0" || Calc::Round(1.0625, 3) != 1.063 ||
        size != Ostrel::LanguageText::Math::Text03 || LanguageText::CommonDateFormat::Date01 != u"yyMMdd") {
        std::puts("unexpected result");
        return 1;
    }
    std::puts(System::Text::Utf16ToUtf8(text).c_str());
    return 0;
}
