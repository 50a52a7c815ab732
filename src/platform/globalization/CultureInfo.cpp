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

// The ja-JP date forms as Windows has them: the long date without the day name
// and hours without a leading zero.
DateTimeFormatInfo JapaneseDateTimeFormat() {
    DateTimeFormatInfo info;
    info.AMDesignator = u"午前";
    info.PMDesignator = u"午後";
    info.ShortDatePattern = u"yyyy/MM/dd";
    info.LongDatePattern = u"yyyy'年'M'月'd'日'";
    info.ShortTimePattern = u"H:mm";
    info.LongTimePattern = u"H:mm:ss";
    info.FullDateTimePattern = u"yyyy'年'M'月'd'日' H:mm:ss";
    info.MonthDayPattern = u"M'月'd'日'";
    info.YearMonthPattern = u"yyyy'年'M'月'";
    info.EraName = u"西暦";
    info.DayNames = {u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};
    info.AbbreviatedDayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    info.MonthNames = {u"1月", u"2月", u"3月",  u"4月",  u"5月",  u"6月", u"7月",
                       u"8月", u"9月", u"10月", u"11月", u"12月", u""};
    info.AbbreviatedMonthNames = info.MonthNames;
    return info;
}

} // namespace

CultureInfo::CultureInfo(std::u16string name, NumberFormatInfo numberFormat,
                         DateTimeFormatInfo dateTimeFormat)
    : name_(std::move(name)), numberFormat_(std::move(numberFormat)),
      dateTimeFormat_(std::move(dateTimeFormat)) {}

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
    return CultureInfo(u"ja-JP", std::move(info), JapaneseDateTimeFormat());
}

} // namespace System::Globalization
