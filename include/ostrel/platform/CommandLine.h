#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Command-line splitting by the rules of Windows' `CommandLineToArgvW`.
namespace System::CommandLine {

/// The arguments of `commandLine`. Spaces and tabs separate arguments. The
/// first argument is the program name: from an opening «"» to the next «"»
/// taken literally, else up to the first space or tab. In the others a «"»
/// opens or closes a quoted run where spaces and tabs are kept; 2n
/// backslashes before a «"» give n backslashes and the «"» quotes, 2n + 1
/// give n backslashes and a literal «"»; other backslashes are literal; «""»
/// inside a quoted run gives a literal «"» and ends the run. An empty
/// command line gives no arguments.
[[nodiscard]] std::vector<std::u16string> Split(std::u16string_view commandLine);

} // namespace System::CommandLine
