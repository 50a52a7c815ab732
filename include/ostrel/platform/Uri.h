#pragma once

#include <string>
#include <string_view>

namespace System {

/// An absolute URI as .NET reads one on Windows, reduced to what the path
/// helpers need: the scheme, whether it names a file, and the file's local path.
///
/// Besides texts with a scheme («http://host/x», «mailto:a@b», «file:///C:/x»,
/// «file://server/share/x»), a drive path («C:\x»), a UNC path
/// («\\server\share\x») and, on this system, a POSIX absolute path («/tmp/x»)
/// read as file URIs. A scheme is a letter and one or more letters, digits,
/// «+», «-» or «.», so «C:x» is no URI. Schemes of servers (http, https, ftp,
/// ws, wss, ldap, telnet, gopher, nntp, news) need «//» and a host; a port must
/// be a decimal number up to 65535; control characters make any text invalid.
class Uri {
public:
    /// Reads `uriString` (white space around ignored) as an absolute URI; false,
    /// leaving `result` as it was, when it is none.
    static bool TryCreate(std::u16string_view uriString, Uri& result);

    /// The scheme in lower case («file» for the path forms).
    [[nodiscard]] const std::u16string& Scheme() const noexcept { return scheme_; }
    /// Whether the URI names a file.
    [[nodiscard]] bool IsFile() const noexcept { return scheme_ == u"file"; }
    /// For a file URI, the path in the system's form: the text itself for the
    /// path forms; for «file:» texts the percent-decoded path, drive and UNC
    /// paths with «\» separators. For other URIs the URI text.
    [[nodiscard]] const std::u16string& LocalPath() const noexcept { return localPath_; }

private:
    std::u16string scheme_;
    std::u16string localPath_;
};

} // namespace System
