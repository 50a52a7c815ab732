#include "StreamWriter.h"

#include <bit>
#include <charconv>
#include <limits>

namespace Ostrel::Serialization::Detail {

void JsonTextSink::Begin(char open, std::size_t count) {
    out_ += open;
    if (count == 0) {
        return; // an empty container is written closed on one line: {} or []
    }
    first_.push_back(true);
}

void JsonTextSink::End(char close, std::size_t count) {
    if (count != 0) {
        first_.pop_back();
        if (indent_ >= 0) {
            out_ += '\n';
            out_.append(first_.size() * static_cast<std::size_t>(indent_), ' ');
        }
    }
    out_ += close;
}

void JsonTextSink::Separate() {
    if (!first_.back()) {
        out_ += ',';
    }
    first_.back() = false;
    if (indent_ >= 0) {
        out_ += '\n';
        out_.append(first_.size() * static_cast<std::size_t>(indent_), ' ');
    }
}

void JsonTextSink::Key(std::string_view name) {
    Separate();
    String(name);
    out_ += indent_ >= 0 ? ": " : ":";
}

void JsonTextSink::Element() {
    Separate();
}

void JsonTextSink::Number(double value) {
    // nlohmann-json's own shortest round-trip conversion, so that the text is its dump's.
    std::array<char, 64> buffer{};
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonTextSink::Integer(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

void JsonTextSink::String(std::string_view text) {
    out_ += '"';
    out_ += text;
    out_ += '"';
}

void CborSink::BigEndian(std::uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void CborSink::Head(std::uint8_t major, std::uint64_t argument) {
    if (argument <= 0x17) {
        out_.push_back(static_cast<std::uint8_t>(major | argument));
    } else if (argument <= 0xFF) {
        out_.push_back(major | 0x18);
        BigEndian(argument, 1);
    } else if (argument <= 0xFFFF) {
        out_.push_back(major | 0x19);
        BigEndian(argument, 2);
    } else if (argument <= 0xFFFFFFFF) {
        out_.push_back(major | 0x1A);
        BigEndian(argument, 4);
    } else {
        out_.push_back(major | 0x1B);
        BigEndian(argument, 8);
    }
}

void CborSink::Number(double value) {
    // Finite here: the non-finite values are written as texts.
    const bool inFloatRange = std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max());
    if (inFloatRange && static_cast<double>(static_cast<float>(value)) == value) {
        out_.push_back(0xFA);
        BigEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4);
    } else {
        out_.push_back(0xFB);
        BigEndian(std::bit_cast<std::uint64_t>(value), 8);
    }
}

void CborSink::Integer(std::int64_t value) {
    if (value >= 0) {
        Head(0x00, static_cast<std::uint64_t>(value));
    } else {
        Head(0x20, static_cast<std::uint64_t>(-1 - value));
    }
}

void CborSink::String(std::string_view text) {
    Head(0x60, text.size());
    out_.insert(out_.end(), text.begin(), text.end());
}

} // namespace Ostrel::Serialization::Detail
