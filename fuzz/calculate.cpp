// Fuzzes the expression calculator: it must never crash and must finish in
// bounded time; a failure gives 0.0 with the error flag, a success a finite
// value (NaN and infinities become 0.0).
#include "FuzzInput.h"

#include "ostrel/text/StringConvertValues.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Bytes as the calculator's own alphabet, so that most inputs are expressions:
// each byte picks one character; other code units come through AsUtf16.
std::u16string AsExpression(const std::uint8_t* data, std::size_t size) {
    static constexpr char16_t Alphabet[] = u"0123456789.+-*/()|, MAXINSQRmax\u3000\xD800";
    constexpr std::size_t Count = sizeof(Alphabet) / sizeof(Alphabet[0]) - 1;
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(Alphabet[data[i] % Count]);
    }
    return text;
}

void Check(const std::u16string& text) {
    bool err = false;
    const double value = Ostrel::Math::StringConvert::Calculate(text, err);
    if (!std::isfinite(value) || (err && value != 0.0)) {
        std::abort();
    }
    bool sticky = true;
    if (Ostrel::Math::StringConvert::Calculate(text, sticky) != value || !sticky) {
        std::abort(); // the incoming flag changes nothing and is never cleared
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(AsExpression(data, size));
    Check(Ostrel::Fuzz::AsUtf16(data, size));
    return 0;
}
