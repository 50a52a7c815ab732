#include "ostrel/platform/StringFormat.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace System {
namespace {

using Globalization::CultureInfo;

[[noreturn]] void ThrowMalformed() {
    throw FormatException("Input string was not in a correct format.");
}

// Items may not name an argument or a width of a million or more.
constexpr int ItemLimit = 1000000;

} // namespace

std::u16string FormatArg::ToString(std::u16string_view format, const CultureInfo& culture) const {
    return std::visit(
        [&](const auto& value) -> std::u16string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? u"True" : u"False";
            } else if constexpr (std::is_same_v<T, char16_t>) {
                return std::u16string(1, value);
            } else if constexpr (std::is_same_v<T, std::u16string_view>) {
                return std::u16string(value);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return value.ToString(format, culture);
            } else if constexpr (std::is_same_v<T, Guid>) {
                return value.ToString(format);
            } else {
                return System::ToString(value, format, culture);
            }
        },
        value_);
}

namespace String {

std::u16string Format(const CultureInfo& culture, std::u16string_view format,
                      std::span<const FormatArg> args) {
    std::u16string out;
    const std::size_t length = format.size();
    std::size_t pos = 0;
    // The character at `i`, or U+0000 past the end (callers check the end first).
    const auto at = [&](std::size_t i) { return i < length ? format[i] : u'\0'; };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    while (pos < length) {
        // Literal text up to the next item; doubled braces stand for one brace.
        const char16_t ch = format[pos++];
        if (ch == u'}') {
            if (at(pos) != u'}') {
                ThrowMalformed();
            }
            ++pos;
            out += u'}';
            continue;
        }
        if (ch != u'{') {
            out += ch;
            continue;
        }
        if (at(pos) == u'{') {
            ++pos;
            out += u'{';
            continue;
        }

        // "{index[,alignment][:format]}"
        if (!isDigit(at(pos))) {
            ThrowMalformed();
        }
        int index = 0;
        while (isDigit(at(pos))) {
            index = index * 10 + (format[pos++] - u'0');
            if (index >= ItemLimit) {
                ThrowMalformed();
            }
        }
        if (pos >= length) {
            ThrowMalformed();
        }
        if (static_cast<std::size_t>(index) >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        while (at(pos) == u' ') {
            ++pos;
        }
        bool leftAlign = false;
        int width = 0;
        if (at(pos) == u',') {
            ++pos;
            while (at(pos) == u' ') {
                ++pos;
            }
            if (at(pos) == u'-') {
                leftAlign = true;
                ++pos;
            }
            if (!isDigit(at(pos))) {
                ThrowMalformed();
            }
            while (isDigit(at(pos))) {
                width = width * 10 + (format[pos++] - u'0');
                if (width >= ItemLimit) {
                    ThrowMalformed();
                }
            }
        }
        while (at(pos) == u' ') {
            ++pos;
        }
        std::u16string itemFormat;
        if (at(pos) == u':') {
            ++pos;
            for (;;) {
                if (pos >= length) {
                    ThrowMalformed();
                }
                const char16_t c = format[pos++];
                if (c == u'{') {
                    // Only "{{" (a literal brace) may appear inside an item's format.
                    if (at(pos) != u'{') {
                        ThrowMalformed();
                    }
                    ++pos;
                } else if (c == u'}') {
                    if (at(pos) != u'}') {
                        --pos;
                        break;
                    }
                    ++pos;
                }
                itemFormat += c;
            }
        }
        if (at(pos) != u'}') {
            ThrowMalformed();
        }
        ++pos;

        const std::u16string text = args[static_cast<std::size_t>(index)].ToString(itemFormat, culture);
        const std::size_t padding =
            static_cast<std::size_t>(width) > text.size() ? static_cast<std::size_t>(width) - text.size() : 0;
        if (!leftAlign) {
            out.append(padding, u' ');
        }
        out += text;
        if (leftAlign) {
            out.append(padding, u' ');
        }
    }
    return out;
}

} // namespace String
} // namespace System
