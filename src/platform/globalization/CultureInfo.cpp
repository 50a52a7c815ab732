#include "ostrel/platform/globalization/CultureInfo.h"

#include <utility>

namespace System::Globalization {
namespace {

// The one process-wide current culture; a function-local static so that it is
// built on first use, whatever the order of static initialisation.
CultureInfo& Current() {
    static CultureInfo current = CultureInfo::Japanese();
    return current;
}

} // namespace

CultureInfo::CultureInfo(std::u16string name, NumberFormatInfo numberFormat)
    : name_(std::move(name)), numberFormat_(std::move(numberFormat)) {}

const CultureInfo& CultureInfo::CurrentCulture() {
    return Current();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    if (&culture != &Current()) {
        Current() = culture;
    }
}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant{std::u16string(), NumberFormatInfo{}};
    return invariant;
}

CultureInfo CultureInfo::Japanese() {
    NumberFormatInfo info;
    info.NumberDecimalSeparator = u".";
    info.NumberGroupSeparator = u",";
    info.NumberGroupSizes = {3};
    info.NaNSymbol = u"NaN";
    info.PositiveInfinitySymbol = u"Infinity";
    info.NegativeInfinitySymbol = u"-Infinity";
    info.CurrencySymbol = u"\u00A5";
    // The yen has no minor unit: currency text of ja-JP prints no decimals.
    info.CurrencyDecimalDigits = 0;
    info.CurrencyNegativePattern = 1;
    info.CurrencyPositivePattern = 0;
    info.PercentNegativePattern = 1;
    info.PercentPositivePattern = 1;
    return CultureInfo(u"ja-JP", std::move(info));
}

} // namespace System::Globalization
