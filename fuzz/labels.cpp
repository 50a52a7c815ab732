// Fuzzes the label counters and conversions on random text: they must never
// crash, counting a plain digit run up and down again must give it back, and
// the letter numbering must read back what it writes.
#include "FuzzInput.h"

#include "ostrel/text/StringConvertCharacters.h"

#include <cstdlib>
#include <string>

namespace {

namespace SC = Ostrel::Math::StringConvert;

// Counting up then down restores a digit run, except where a run with leading
// zeros grew past them («09» → «10» → «9»).
void CheckRoundTrip(const std::u16string& digits, char16_t zero) {
    const std::u16string up = SC::GetCountupText(digits);
    if (digits[0] != zero && up[0] == zero) {
        std::abort();
    }
    if ((digits[0] != zero || up[0] == zero || digits.size() == 1) && SC::GetCountDownText(up) != digits) {
        std::abort();
    }
}

void CheckAlpha(const std::u16string& text, int (*read)(std::u16string_view), std::u16string (*write)(int)) {
    const int value = read(text);
    if (value > 0 && write(value) != text) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using SC::NumberType;
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data, size);

    (void)SC::GetStringNumberType(text);
    (void)SC::GetCountupText(text);
    (void)SC::GetCountDownText(text);
    const std::optional<std::u16string> next = SC::GetNextText(text);
    if (!next || next->size() < text.size() || next->size() > text.size() + 1) {
        std::abort();
    }
    (void)SC::GetMaxText(text, *next);
    for (int type = 0; type <= 8; ++type) {
        const auto numberType = static_cast<NumberType>(type);
        if (SC::ToHalfNumber(text, numberType).size() != text.size() ||
            SC::ToFullNumber(text, numberType).size() != text.size()) {
            std::abort();
        }
    }
    if (SC::ToFullKana(text).size() > text.size() || SC::ConvertSlopeSymbol(text)->size() != text.size()) {
        std::abort();
    }
    (void)SC::GetLengthOfAnsi(text);
    if (!text.empty()) {
        (void)SC::IsHalfWidthCharacter(text[0]);
    }
    CheckAlpha(text, SC::GetHalfAlphaSToInt, SC::GetHalfAlphaSToString);
    CheckAlpha(text, SC::GetHalfAlphaLToInt, SC::GetHalfAlphaLToString);
    CheckAlpha(text, SC::GetFullAlphaSToInt, SC::GetFullAlphaSToString);
    CheckAlpha(text, SC::GetFullAlphaLToInt, SC::GetFullAlphaLToString);

    // The bytes as a digit run of any length, half and full width.
    if (size > 0) {
        std::u16string half;
        for (std::size_t i = 0; i < size; ++i) {
            half.push_back(static_cast<char16_t>(u'0' + data[i] % 10));
        }
        CheckRoundTrip(half, u'0');
        CheckRoundTrip(SC::ToFullNumber(half, NumberType::FullNumber), u'０');
    }
    return 0;
}
