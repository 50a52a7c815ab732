#include "ostrel/text/StringConvertValues.h"

#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel::Math::StringConvert {

namespace {

using System::Globalization::CultureInfo;

std::u16string GroupedInvariant(double value) {
    const std::array<System::FormatArg, 1> args{System::FormatArg(value)};
    return System::String::Format(CultureInfo::InvariantCulture(), u"{0:#,0}", args);
}

} // namespace

std::u16string ConvertToCommaSeparated(double number) {
    const std::u16string text = System::ToString(number);
    const std::size_t point = text.find(u'.');
    if (point == std::u16string::npos) {
        return GroupedInvariant(number);
    }
    const std::u16string_view integerText = std::u16string_view(text).substr(0, point);
    double integerPart = 0.0;
    if (!System::TryParse(integerText, integerPart)) {
        return text; // not reached for a number's own text
    }
    const std::u16string grouped = GroupedInvariant(integerPart);
    std::u16string result;
    // «-0.5»: the integer part "-0" reads as −0, which formats without its
    // sign; keep the number's sign.
    const std::u16string& minus = CultureInfo::CurrentCulture().NumberFormat().NegativeSign;
    if (integerText.starts_with(minus) && !std::u16string_view(grouped).starts_with(u"-")) {
        result.append(u"-");
    }
    result.append(grouped);
    result.append(std::u16string_view(text).substr(point));
    return result;
}

std::u16string ToStringFromHeight(std::u16string_view baseFloor, double height) {
    if (baseFloor.empty()) {
        return System::String::Format(u"Z={0:#,##0.##}", height);
    }
    return System::String::Format(u"{0}{1:+#,##0.##;-#,##0.##;+#,##0.##}", baseFloor, height);
}

} // namespace Ostrel::Math::StringConvert
