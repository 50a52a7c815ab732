#include "ostrel/platform/globalization/CultureInfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace System::Globalization {
namespace {

// The process default. Readers load the published pointer; every culture ever
// published stays owned by `Published`, so a pointer a reader loaded never
// dangles. Built on first use, whatever the order of static initialisation.
class DefaultCulture {
public:
    DefaultCulture() { Publish(CultureInfo::Japanese()); }

    [[nodiscard]] const CultureInfo& Get() const { return *current_.load(std::memory_order_acquire); }

    void Publish(const CultureInfo& culture) {
        auto copy = std::make_unique<const CultureInfo>(culture);
        const std::lock_guard lock(mutex_);
        current_.store(copy.get(), std::memory_order_release);
        published_.push_back(std::move(copy));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<const CultureInfo>> published_;
    std::atomic<const CultureInfo*> current_{nullptr};
};

DefaultCulture& Default() {
    static DefaultCulture culture;
    return culture;
}

// The calling thread's own culture, empty while it follows the default.
std::unique_ptr<const CultureInfo>& ThreadCulture() {
    thread_local std::unique_ptr<const CultureInfo> culture;
    return culture;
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
    const std::unique_ptr<const CultureInfo>& own = ThreadCulture();
    return own ? *own : Default().Get();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    // Copied before the old culture is released: `culture` may be that culture.
    auto copy = std::make_unique<const CultureInfo>(culture);
    ThreadCulture() = std::move(copy);
}

const CultureInfo& CultureInfo::DefaultThreadCurrentCulture() {
    return Default().Get();
}

void CultureInfo::SetDefaultThreadCurrentCulture(const CultureInfo& culture) {
    Default().Publish(culture);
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
