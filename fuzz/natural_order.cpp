// Fuzzes the natural ordering: the comparisons must never crash and must be
// strict weak orderings that std::sort can use (antisymmetric, transitive,
// with a transitive equivalence), checked on every ordering of three texts
// cut from the input; the splitting functions must not crash either.
#include "FuzzInput.h"

#include "ostrel/text/StringConvertCharacters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

namespace SC = Ostrel::Math::StringConvert;

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

template <typename Compare>
void CheckOrdering(const std::array<std::u16string_view, 3>& texts, Compare compare) {
    int c[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            c[i][j] = Sign(compare(texts[i], texts[j]));
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (c[i][i] != 0) {
            std::abort();
        }
        for (int j = 0; j < 3; ++j) {
            if (c[i][j] != -c[j][i]) {
                std::abort();
            }
            for (int k = 0; k < 3; ++k) {
                // a ≤ b and b ≤ c give a ≤ c, strictly when either step is strict.
                if (c[i][j] <= 0 && c[j][k] <= 0 && c[i][k] != std::min(c[i][j], c[j][k])) {
                    std::abort();
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string input = Ostrel::Fuzz::AsUtf16(data, size);
    if (input.size() < 2) {
        return 0;
    }
    // The first two code units say where the rest is cut into three texts.
    const std::u16string_view rest = std::u16string_view(input).substr(2);
    const std::size_t cut1 = input[0] % (rest.size() + 1);
    const std::size_t cut2 = cut1 + input[1] % (rest.size() - cut1 + 1);
    const std::array<std::u16string_view, 3> texts = {rest.substr(0, cut1), rest.substr(cut1, cut2 - cut1),
                                                      rest.substr(cut2)};

    CheckOrdering(texts, SC::CompareIndexString);
    CheckOrdering(texts,
                  [](std::u16string_view x, std::u16string_view y) { return SC::CompareDivideNumber(x, y); });

    std::u16string string;
    int number = 0;
    (void)SC::DivideStringNumber(rest, string, number);
    (void)SC::DivideNumberAndString(rest);
    (void)SC::DivideStringToDecimal(rest);
    return 0;
}
