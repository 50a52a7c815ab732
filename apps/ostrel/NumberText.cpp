#include "NumberText.h"

#include "ostrel/math/core/Calc.h"

#include <array>
#include <cstddef>

namespace Ostrel::App {
namespace {

// Room for any finite double written in fixed notation with a few decimals.
using Buffer = std::array<char, 400>;

std::string Text(const Buffer& buffer, const std::to_chars_result& written) {
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

} // namespace

bool ReadCoordinates(std::string_view text, std::span<double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == values.size())) {
            return false;
        }
        const std::optional<double> value = Read<double>(text.substr(0, comma));
        if (!value || std::abs(*value) > Huge) {
            return false;
        }
        values[i] = *value;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return true;
}

double Tidy(double value) {
    return value + 0.0;
}

std::string Fixed(double value, int decimals) {
    Buffer buffer{};
    const double rounded = Tidy(Math::Calc::Round(value, decimals));
    return Text(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                      std::chars_format::fixed, decimals));
}

std::string Short(double value, int decimals) {
    Buffer buffer{};
    const double rounded = Tidy(Math::Calc::Round(value, decimals));
    return Text(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                      std::chars_format::fixed));
}

} // namespace Ostrel::App
