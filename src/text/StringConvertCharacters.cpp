#include "ostrel/text/StringConvertCharacters.h"

#include "StringConvertCharactersDetail.h"

#include "ostrel/platform/Encoding.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"
#include "ostrel/text/PrivateCharCode.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace Ostrel::Math::StringConvert {

static_assert(fullKana.size() == halfKana.size());
static_assert(halfDKana.size() == 2 * fullDKana.size());

namespace detail {

NumberType GetNumberType(char16_t oneText) {
    constexpr NumberType order[] = {NumberType::HalfNumber,   NumberType::FullNumber, NumberType::HalfAlphaS,
                                    NumberType::HalfAlphaL,   NumberType::FullAlphaS, NumberType::FullAlphaL,
                                    NumberType::CircleNumbers};
    for (const NumberType type : order) {
        if (GetTextDim(type)->find(oneText) != std::u16string_view::npos) {
            return type;
        }
    }
    return NumberType::None;
}

std::optional<std::u16string_view> GetTextDim(NumberType type) {
    switch (type) {
    case NumberType::HalfNumber:
        return halfNumbers;
    case NumberType::FullNumber:
        return fullNumbers;
    case NumberType::HalfAlphaS:
        return halfAlphaS;
    case NumberType::HalfAlphaL:
        return halfAlphaL;
    case NumberType::FullAlphaS:
        return fullAlphaS;
    case NumberType::FullAlphaL:
        return fullAlphaL;
    case NumberType::CircleNumbers:
        return circleNumbers;
    case NumberType::None:
        break;
    }
    return std::nullopt;
}

int GetNumberTypeToInt(std::u16string_view text, std::u16string_view set) {
    const auto radix = static_cast<std::int64_t>(set.size());
    std::int64_t value = 0;
    for (const char16_t c : text) {
        const std::size_t index = set.find(c);
        if (index == std::u16string_view::npos) {
            return -1;
        }
        value = value * radix + static_cast<std::int64_t>(index) + 1;
        if (value > std::numeric_limits<int>::max()) {
            return -1;
        }
    }
    return static_cast<int>(value);
}

namespace {

// The decimal value of a run of half digits as digits without leading zeros
// ("0" for zero). A run of digits alone is read exactly at any length; anything
// else is read as an int by the culture's rules (trailing white space passes),
// and what cannot be read is 0.
std::u16string ReadValue(std::u16string_view half) {
    bool digitsOnly = true;
    for (const char16_t c : half) {
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    }
    if (!digitsOnly) {
        std::int32_t parsed = 0;
        if (!System::TryParse(half, System::Globalization::NumberStyles::Integer,
                              System::Globalization::CultureInfo::CurrentCulture(), parsed) ||
            parsed < 0) {
            return u"0";
        }
        std::u16string text;
        for (std::int64_t v = parsed; text.empty() || v > 0; v /= 10) {
            text.insert(text.begin(), static_cast<char16_t>(u'0' + v % 10));
        }
        return text;
    }
    const std::size_t first = half.find_first_not_of(u'0');
    return first == std::u16string_view::npos ? std::u16string(u"0") : std::u16string(half.substr(first));
}

// Adds 1 to a decimal digit string without leading zeros.
void Increment(std::u16string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != u'9') {
            ++digits[i];
            return;
        }
        digits[i] = u'0';
    }
    digits.insert(digits.begin(), u'1');
}

// Subtracts 1 from a decimal digit string without leading zeros; 0 stays 0.
void Decrement(std::u16string& digits) {
    if (digits == u"0") {
        return;
    }
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != u'0') {
            --digits[i];
            break;
        }
        digits[i] = u'9';
    }
    if (digits.size() > 1 && digits[0] == u'0') {
        digits.erase(0, 1);
    }
}

std::u16string Count(std::u16string_view run, bool up) {
    if (run.empty()) {
        return {};
    }
    const NumberType type = GetNumberType(run[0]);
    if (type == NumberType::HalfNumber || type == NumberType::FullNumber) {
        const std::u16string half = ToHalfNumber(run, type);
        const bool leadingZero = half[0] == u'0';
        std::u16string value = ReadValue(half);
        if (up) {
            Increment(value);
        } else {
            Decrement(value);
        }
        if (leadingZero && value.size() < run.size()) {
            value.insert(0, run.size() - value.size(), u'0');
        }
        return ToFullNumber(value, type);
    }
    std::u16string out(run);
    const std::optional<std::u16string_view> set = GetTextDim(type);
    if (!set) {
        return out;
    }
    const std::size_t index = set->find(out.back());
    if (index == std::u16string_view::npos) {
        return out;
    }
    if (up && index + 1 < set->size()) {
        out.back() = (*set)[index + 1];
    } else if (!up && index > 0) {
        out.back() = (*set)[index - 1];
    }
    return out;
}

} // namespace

std::u16string Countup(std::u16string_view run) {
    return Count(run, true);
}

std::u16string CountDown(std::u16string_view run) {
    return Count(run, false);
}

} // namespace detail

namespace {

// Where the trailing run of `text` starts: scanning backwards, a character of
// no set adopts the type of the one before it, and the run ends before the
// first character of another type.
std::size_t TrailingRunStart(std::u16string_view text) {
    std::size_t start = text.size() - 1;
    NumberType type = detail::GetNumberType(text[start]);
    while (start > 0) {
        const NumberType previous = detail::GetNumberType(text[start - 1]);
        if (type == NumberType::None) {
            type = previous;
        } else if (previous != type) {
            break;
        }
        --start;
    }
    return start;
}

std::u16string CountText(std::u16string_view text, bool up) {
    if (text.empty()) {
        return {};
    }
    const std::size_t start = TrailingRunStart(text);
    std::u16string out(text.substr(0, start));
    const std::u16string_view run = text.substr(start);
    out.append(up ? detail::Countup(run) : detail::CountDown(run));
    return out;
}

int AlphaToInt(std::u16string_view text, NumberType type) {
    if (GetStringNumberType(text) != type) {
        return -1;
    }
    return detail::GetNumberTypeToInt(text, *detail::GetTextDim(type));
}

std::u16string IntToAlpha(int value, std::u16string_view set) {
    std::u16string out;
    const int radix = static_cast<int>(set.size());
    for (int v = value; v > 0; v /= radix) {
        --v;
        out.insert(out.begin(), set[static_cast<std::size_t>(v % radix)]);
    }
    return out;
}

std::vector<std::u16string> Members(std::u16string_view set) {
    std::vector<std::u16string> members;
    members.reserve(set.size());
    for (const char16_t c : set) {
        members.emplace_back(1, c);
    }
    return members;
}

} // namespace

NumberType GetStringNumberType(std::u16string_view text) {
    if (text.empty()) {
        return NumberType::None;
    }
    const NumberType type = detail::GetNumberType(text[0]);
    for (const char16_t c : text.substr(1)) {
        if (detail::GetNumberType(c) != type) {
            return NumberType::None;
        }
    }
    return type;
}

std::u16string GetCountupText(std::u16string_view text) {
    return CountText(text, true);
}

std::u16string GetCountDownText(std::u16string_view text) {
    return CountText(text, false);
}

std::optional<std::u16string> GetNextText(std::optional<std::u16string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    std::u16string out(*text);
    const std::optional<std::u16string_view> set = detail::GetTextDim(GetStringNumberType(*text));
    if (!set) {
        return out;
    }
    for (std::size_t i = out.size(); i-- > 0;) {
        const std::size_t next = set->find(out[i]) + 1;
        out[i] = (*set)[next == set->size() ? 0 : next];
        if (next != set->size()) {
            return out;
        }
    }
    out.insert(out.begin(), (*set)[0]);
    return out;
}

std::u16string GetMaxText(std::u16string_view text, std::u16string_view check_text) {
    const NumberType type = GetStringNumberType(text);
    if (type == NumberType::None || GetStringNumberType(check_text) != type) {
        return std::u16string(text);
    }
    if (text.size() != check_text.size()) {
        return std::u16string(text.size() > check_text.size() ? text : check_text);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != check_text[i]) {
            return std::u16string(text[i] > check_text[i] ? text : check_text);
        }
    }
    return std::u16string(text);
}

int GetHalfAlphaSToInt(std::u16string_view text) {
    return AlphaToInt(text, NumberType::HalfAlphaS);
}

int GetHalfAlphaLToInt(std::u16string_view text) {
    return AlphaToInt(text, NumberType::HalfAlphaL);
}

int GetFullAlphaSToInt(std::u16string_view text) {
    return AlphaToInt(text, NumberType::FullAlphaS);
}

int GetFullAlphaLToInt(std::u16string_view text) {
    return AlphaToInt(text, NumberType::FullAlphaL);
}

std::u16string GetHalfAlphaSToString(int value) {
    return IntToAlpha(value, halfAlphaS);
}

std::u16string GetHalfAlphaLToString(int value) {
    return IntToAlpha(value, halfAlphaL);
}

std::u16string GetFullAlphaSToString(int value) {
    return IntToAlpha(value, fullAlphaS);
}

std::u16string GetFullAlphaLToString(int value) {
    return IntToAlpha(value, fullAlphaL);
}

std::u16string ToHalfNumber(std::u16string_view fullNumber, NumberType numberType) {
    std::u16string out(fullNumber);
    const std::optional<std::u16string_view> set = detail::GetTextDim(numberType);
    if (!set) {
        return out;
    }
    for (char16_t& c : out) {
        // Only the first ten members of a set have a half digit of the same index.
        const std::size_t index = set->find(c);
        if (index < halfNumbers.size()) {
            c = halfNumbers[index];
        }
    }
    return out;
}

std::u16string ToFullNumber(std::u16string_view halfNumber, NumberType numberType) {
    std::u16string out(halfNumber);
    const std::optional<std::u16string_view> set = detail::GetTextDim(numberType);
    if (!set) {
        return out;
    }
    for (char16_t& c : out) {
        const std::size_t index = halfNumbers.find(c);
        if (index != std::u16string_view::npos) {
            c = (*set)[index];
        }
    }
    return out;
}

std::u16string ToFullKana(std::u16string_view text) {
    // The pairs never overlap, so one pass from the left gives what replacing
    // each pair in turn over the whole text gives.
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size()) {
            bool paired = false;
            for (std::size_t k = 0; k < fullDKana.size(); ++k) {
                if (text[i] == halfDKana[2 * k] && text[i + 1] == halfDKana[2 * k + 1]) {
                    out.push_back(fullDKana[k]);
                    paired = true;
                    break;
                }
            }
            if (paired) {
                ++i;
                continue;
            }
        }
        const std::size_t index = halfKana.find(text[i]);
        out.push_back(index == std::u16string_view::npos ? text[i] : fullKana[index]);
    }
    return out;
}

std::map<int, std::vector<std::u16string>> GetStringListBySpecificGroup() {
    return {
        {0, Members(fullirohaK)},
        {1, Members(fullaiueoK)},
        {2, Members(fullirohaH)},
        {3, Members(fullaiueoH)},
        {4, Members(fullAlphaL)},
        {5, Members(fullAlphaS)},
        {6, Members(fullNumbers.substr(1))},
    };
}

bool IsHalfWidthCharacter(char16_t character) {
    const std::vector<std::uint8_t> bytes =
        System::Text::Encoding::GetEncoding(932).GetBytes(std::u16string_view(&character, 1));
    return bytes.size() == 1 && bytes[0] != 0;
}

int GetLengthOfAnsi(std::u16string_view str) {
    return System::Text::Encoding::GetEncoding(932).GetByteCount(str);
}

std::optional<std::u16string> ConvertSlopeSymbol(std::optional<std::u16string_view> value) {
    if (!value) {
        return std::nullopt;
    }
    std::u16string out(*value);
    for (char16_t& c : out) {
        if (c == PrivateCharCode::SlopeUp) {
            c = u'◢';
        } else if (c == PrivateCharCode::SlopeDown) {
            c = u'◣';
        }
    }
    return out;
}

} // namespace Ostrel::Math::StringConvert
