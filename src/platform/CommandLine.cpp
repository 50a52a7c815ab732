#include "ostrel/platform/CommandLine.h"

namespace System::CommandLine {
namespace {

constexpr bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::size_t SkipBlanks(std::u16string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

// The program name: quotes group, nothing escapes.
std::size_t ReadProgramName(std::u16string_view text, std::u16string& name) {
    std::size_t at = 0;
    if (!text.empty() && text[0] == u'"') {
        const std::size_t close = text.find(u'"', 1);
        const std::size_t end = close == std::u16string_view::npos ? text.size() : close;
        name.assign(text.substr(1, end - 1));
        return end == text.size() ? end : end + 1;
    }
    while (at < text.size() && !IsBlank(text[at])) {
        ++at;
    }
    name.assign(text.substr(0, at));
    return at;
}

// One argument after the program name, starting at a non-blank.
std::size_t ReadArgument(std::u16string_view text, std::size_t at, std::u16string& argument) {
    bool quoted = false;
    while (at < text.size() && (quoted || !IsBlank(text[at]))) {
        if (text[at] == u'\\') {
            std::size_t slashes = 0;
            while (at < text.size() && text[at] == u'\\') {
                ++slashes;
                ++at;
            }
            const bool beforeQuote = at < text.size() && text[at] == u'"';
            argument.append(beforeQuote ? slashes / 2 : slashes, u'\\');
            if (beforeQuote && slashes % 2 == 1) {
                argument.push_back(u'"');
                ++at;
            }
        } else if (text[at] == u'"') {
            if (quoted && at + 1 < text.size() && text[at + 1] == u'"') {
                argument.push_back(u'"');
                ++at;
            }
            quoted = !quoted;
            ++at;
        } else {
            argument.push_back(text[at]);
            ++at;
        }
    }
    return at;
}

} // namespace

std::vector<std::u16string> Split(std::u16string_view commandLine) {
    std::vector<std::u16string> arguments;
    if (commandLine.empty()) {
        return arguments;
    }
    std::u16string name;
    std::size_t at = SkipBlanks(commandLine, ReadProgramName(commandLine, name));
    arguments.push_back(std::move(name));
    while (at < commandLine.size()) {
        std::u16string argument;
        at = SkipBlanks(commandLine, ReadArgument(commandLine, at, argument));
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

} // namespace System::CommandLine
