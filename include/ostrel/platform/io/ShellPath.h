#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace System::IO {

/// The Windows shell's path helpers on fixed buffers of `MaxPath` characters
/// (the terminating null included), on the rules of `Path`. Results are
/// null where the shell reports failure.
class ShellPath {
public:
    /// The shell's buffer size, 260 characters with the terminating null.
    static constexpr std::size_t MaxPath = 260;

    /// The relative path from `from` to `to`, each taken as a directory or a
    /// file: «..\» for each directory of `from` below the deepest directory the
    /// two share, then the rest of `to`; «.\» (or «.») when `from` is that
    /// directory itself. Components compare ignoring case and are not
    /// canonicalized. Null when the two share no root or no first component,
    /// or when an input or the result does not fit the buffer.
    [[nodiscard]] static std::optional<std::u16string> RelativePathTo(std::u16string_view from,
                                                                      bool fromIsDirectory,
                                                                      std::u16string_view to,
                                                                      bool toIsDirectory);
    /// `file` joined to `directory` and canonicalized (`Path::Canonicalize`):
    /// a fully qualified `file` stands alone, a root-relative one («\x») takes
    /// the root of `directory`. Null when both are empty or the result does
    /// not fit the buffer.
    [[nodiscard]] static std::optional<std::u16string> Combine(std::u16string_view directory,
                                                               std::u16string_view file);
};

} // namespace System::IO
