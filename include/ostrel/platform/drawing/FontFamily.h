#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace System::Drawing {

/// An installed font family with its names in the languages the font
/// declares, as fontconfig reports them (`FC_FAMILY` with `FC_FAMILYLANG`).
class FontFamily {
public:
    /// The installed family that fontconfig lists under `name` (in any of its
    /// languages, ignoring case); `ArgumentException` ("name") when none is installed.
    explicit FontFamily(std::u16string_view name);

    /// The family's English name, or its first name when it has no English one.
    [[nodiscard]] const std::u16string& Name() const noexcept;
    /// The family's name in the Windows locale `language` (1041 Japanese, 1033
    /// English, 2052 Simplified and 1028 Traditional Chinese, 1042 Korean);
    /// `Name()` when the font has no name in it.
    [[nodiscard]] const std::u16string& GetName(int language) const;

private:
    /// Each name with its language tag («en», «ja», «zh-cn», …).
    std::vector<std::pair<std::u16string, std::string>> names_;
};

} // namespace System::Drawing
