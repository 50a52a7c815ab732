#pragma once

#include "ostrel/platform/globalization/CultureInfo.h"

#include <string>

namespace OstrelTest {

/// Sets the current culture for the lifetime of the guard and restores the
/// previous one afterwards, so that a test cannot leak its culture.
class CurrentCultureGuard {
public:
    explicit CurrentCultureGuard(const System::Globalization::CultureInfo& culture)
        : saved_(System::Globalization::CultureInfo::CurrentCulture()) {
        System::Globalization::CultureInfo::SetCurrentCulture(culture);
    }
    ~CurrentCultureGuard() { System::Globalization::CultureInfo::SetCurrentCulture(saved_); }
    CurrentCultureGuard(const CurrentCultureGuard&) = delete;
    CurrentCultureGuard& operator=(const CurrentCultureGuard&) = delete;

private:
    System::Globalization::CultureInfo saved_;
};

/// A culture with the European conventions: "," decimal point, "." group
/// separator, and U+2212 as the minus sign so that its use shows too.
inline System::Globalization::CultureInfo CommaCulture() {
    // Move-assigned temporaries: g++ 12 at -O3 reports a false -Wrestrict on
    // assigning a short literal to a std::u16string.
    System::Globalization::NumberFormatInfo info;
    info.NumberDecimalSeparator = std::u16string(u",");
    info.NumberGroupSeparator = std::u16string(u".");
    info.NegativeSign = std::u16string(u"\u2212");
    return System::Globalization::CultureInfo(u"xx-COMMA", info);
}

} // namespace OstrelTest
