// Fuzzes the lenient date reader with and without Japanese era years: it must
// never crash; a success is a valid date and a failure leaves the value alone.
#include "FuzzInput.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/text/StringConvertValues.h"

#include <cstdlib>
#include <string>

namespace {

using System::DateTime;

void CheckValid(const DateTime& value) {
    if (value.Ticks() < 0 || value.Ticks() > DateTime::MaxValue.Ticks()) {
        std::abort();
    }
    const DateTime rebuilt(value.Year(), value.Month(), value.Day());
    if (rebuilt != value.Date()) {
        std::abort();
    }
}

void Check(const std::u16string& text) {
    namespace SC = Ostrel::Math::StringConvert;
    const DateTime marker(1234, 5, 6);
    for (const bool japanese : {false, true}) {
        DateTime value = marker;
        if (SC::TryToDateTime(text, value, japanese)) {
            CheckValid(value);
        } else if (value != marker) {
            std::abort();
        }
    }
    const DateTime plain = SC::ToDateTime(text);
    CheckValid(plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(Ostrel::Fuzz::AsUtf16(data, size));
    // The same bytes as date characters and era names, where the era rules live.
    static constexpr char16_t Alphabet[] = u"0123456789/.-年月日元 :RHSTM令和平成昭和大正明治";
    constexpr std::size_t Count = sizeof(Alphabet) / sizeof(Alphabet[0]) - 1;
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(Alphabet[data[i] % Count]);
    }
    Check(text);
    return 0;
}
