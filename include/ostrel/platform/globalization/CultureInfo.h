#pragma once

#include "ostrel/platform/globalization/NumberFormatInfo.h"

#include <string>

namespace System::Globalization {

/// A small culture object: a name and its number conventions.
///
/// The current culture is process-wide. It starts as the Japanese culture
/// ("ja-JP": "." decimal point, "," group separator) and is meant to be set by
/// the host once, before text is formatted or parsed on several threads;
/// changing it is not thread-safe.
class CultureInfo {
public:
    /// A culture with the given name and number conventions.
    CultureInfo(std::u16string name, NumberFormatInfo numberFormat);

    /// The culture name, such as "ja-JP"; empty for the invariant culture.
    [[nodiscard]] const std::u16string& Name() const noexcept { return name_; }
    /// The number conventions of the culture.
    [[nodiscard]] const NumberFormatInfo& NumberFormat() const noexcept { return numberFormat_; }

    /// The culture that text conversions use when none is given.
    [[nodiscard]] static const CultureInfo& CurrentCulture();
    /// Replaces the current culture (process-wide; not thread-safe).
    static void SetCurrentCulture(const CultureInfo& culture);
    /// The culture-independent conventions ("." and ",", invariant symbols).
    [[nodiscard]] static const CultureInfo& InvariantCulture();
    /// The Japanese culture "ja-JP", the default current culture.
    [[nodiscard]] static CultureInfo Japanese();

private:
    std::u16string name_;
    NumberFormatInfo numberFormat_;
};

} // namespace System::Globalization
