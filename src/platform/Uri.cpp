#include "ostrel/platform/Uri.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/Utf.h"

#include <algorithm>
#include <array>
#include <optional>

namespace System {
namespace {

constexpr bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

constexpr bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

constexpr int HexValue(char16_t c) {
    if (IsAsciiDigit(c)) {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
}

// Unreserved characters, percent escapes and sub-delimiters of a registered host name.
constexpr bool IsHostChar(char16_t c) {
    constexpr std::u16string_view other = u"-._~%!$&'()*+,;=";
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c >= 0x80 || other.find(c) != std::u16string_view::npos;
}

bool IsServerScheme(std::u16string_view scheme) {
    constexpr std::array<std::u16string_view, 10> schemes = {u"http", u"https",  u"ftp",    u"ws",   u"wss",
                                                             u"ldap", u"telnet", u"gopher", u"nntp", u"news"};
    return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

bool IsValidHost(std::u16string_view host) {
    if (host.size() >= 2 && host.front() == u'[' && host.back() == u']') {
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char16_t c) { return HexValue(c) >= 0 || c == u':' || c == u'.'; });
    }
    return std::all_of(host.begin(), host.end(), IsHostChar);
}

bool IsValidPort(std::u16string_view port) {
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsAsciiDigit)) {
        return false;
    }
    int value = 0;
    for (const char16_t c : port) {
        value = value * 10 + (c - u'0');
    }
    return value <= 65535;
}

// «[userinfo@]host[:port]»; an empty host only where `hostRequired` is false.
bool IsValidAuthority(std::u16string_view authority, bool hostRequired) {
    const std::size_t at = authority.rfind(u'@');
    if (at != std::u16string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    const std::size_t bracket = authority.rfind(u']');
    const std::size_t colon = authority.rfind(u':');
    std::u16string_view host = authority;
    if (colon != std::u16string_view::npos && (bracket == std::u16string_view::npos || colon > bracket)) {
        if (!IsValidPort(authority.substr(colon + 1))) {
            return false;
        }
        host = authority.substr(0, colon);
    }
    return (!host.empty() || !hostRequired) && IsValidHost(host);
}

std::u16string PercentDecoded(std::u16string_view text) {
    std::u16string decoded;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
            continue;
        }
        if (!bytes.empty()) {
            decoded.append(Text::Utf8ToUtf16(bytes));
            bytes.clear();
        }
        decoded.push_back(text[i]);
    }
    decoded.append(Text::Utf8ToUtf16(bytes));
    return decoded;
}

std::u16string WithBackslashes(std::u16string text) {
    std::replace(text.begin(), text.end(), u'/', u'\\');
    return text;
}

// The local path of «file:» + `rest`, or null when `rest` names no file.
std::optional<std::u16string> FileLocalPath(std::u16string_view rest) {
    if (rest.substr(0, 2) != u"//") {
        return rest.empty() ? std::nullopt : std::optional(PercentDecoded(rest));
    }
    rest.remove_prefix(2);
    const std::size_t slash = std::min(rest.find(u'/'), rest.size());
    const std::u16string_view host = rest.substr(0, slash);
    const std::u16string path = PercentDecoded(rest.substr(slash));
    if (!IsValidAuthority(host, false)) {
        return std::nullopt;
    }
    if (!host.empty() && host != u"localhost") {
        return WithBackslashes(u"//" + std::u16string(host) + path);
    }
    if (path.size() >= 3 && IsAsciiLetter(path[1]) && path[2] == u':') {
        return WithBackslashes(path.substr(1));
    }
    return path.empty() ? std::nullopt : std::optional(path);
}

bool IsImplicitFilePath(std::u16string_view text) {
    if (text.size() >= 3 && IsAsciiLetter(text[0]) && text[1] == u':' && IsSeparator(text[2])) {
        return true;
    }
    if (text.size() >= 3 && text[0] == u'\\' && text[1] == u'\\') {
        const std::u16string_view server = text.substr(2, std::min(text.find(u'\\', 2), text.size()) - 2);
        return !server.empty() && std::all_of(server.begin(), server.end(), IsHostChar);
    }
    return text.size() >= 1 && text[0] == u'/' && (text.size() == 1 || text[1] != u'/');
}

std::size_t SchemeLength(std::u16string_view text) {
    if (text.empty() || !IsAsciiLetter(text[0])) {
        return 0;
    }
    std::size_t length = 1;
    while (length < text.size() && (IsAsciiLetter(text[length]) || IsAsciiDigit(text[length]) ||
                                    text[length] == u'+' || text[length] == u'-' || text[length] == u'.')) {
        ++length;
    }
    return length >= 2 && length < text.size() && text[length] == u':' ? length : 0;
}

} // namespace

bool Uri::TryCreate(std::u16string_view uriString, Uri& result) {
    const std::u16string_view text = Char::TrimWhiteSpace(uriString);
    if (text.empty() ||
        std::any_of(text.begin(), text.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; })) {
        return false;
    }
    if (IsImplicitFilePath(text)) {
        result.scheme_ = u"file";
        result.localPath_ = text;
        return true;
    }
    const std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0) {
        return false;
    }
    std::u16string scheme(text.substr(0, schemeLength));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), Char::ToLowerInvariant);
    const std::u16string_view rest = text.substr(schemeLength + 1);
    if (scheme == u"file") {
        std::optional<std::u16string> local = FileLocalPath(rest);
        if (!local) {
            return false;
        }
        result.scheme_ = std::move(scheme);
        result.localPath_ = std::move(*local);
        return true;
    }
    const bool hasAuthority = rest.substr(0, 2) == u"//";
    if (hasAuthority) {
        const std::u16string_view tail = rest.substr(2);
        const std::size_t end = std::min(tail.find_first_of(u"/?#\\"), tail.size());
        if (!IsValidAuthority(tail.substr(0, end), IsServerScheme(scheme))) {
            return false;
        }
    } else if (IsServerScheme(scheme)) {
        return false;
    }
    result.scheme_ = std::move(scheme);
    result.localPath_ = text;
    return true;
}

} // namespace System
