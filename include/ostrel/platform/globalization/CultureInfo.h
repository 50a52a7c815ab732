#pragma once

#include "ostrel/platform/globalization/CompareInfo.h"
#include "ostrel/platform/globalization/DateTimeFormatInfo.h"
#include "ostrel/platform/globalization/NumberFormatInfo.h"
#include "ostrel/platform/globalization/TextInfo.h"

#include <string>

namespace System::Globalization {

/// A small culture object: a name, its number and date conventions, and the
/// culture-sensitive comparison and case mapping of its language.
///
/// A culture is immutable once built. The current culture is per thread: a
/// thread that has set none follows the process default, which starts as the
/// Japanese culture ("ja-JP": "." decimal point, "," group separator) and which
/// the host may replace at any time; a replacement is published whole, so a
/// reader sees either the old culture or the new one, never a mixture.
class CultureInfo {
public:
    /// A culture with the given name and conventions (the invariant date forms
    /// unless given). The name also selects the ICU locale of the comparison and
    /// case mapping ("ja-JP" → ja_JP; an unknown name falls back to the root).
    CultureInfo(std::u16string name, NumberFormatInfo numberFormat, DateTimeFormatInfo dateTimeFormat = {});

    /// The culture name, such as "ja-JP"; empty for the invariant culture.
    [[nodiscard]] const std::u16string& Name() const noexcept { return name_; }
    /// The number conventions of the culture.
    [[nodiscard]] const NumberFormatInfo& NumberFormat() const noexcept { return numberFormat_; }
    /// The date and time conventions of the culture.
    [[nodiscard]] const DateTimeFormatInfo& DateTimeFormat() const noexcept { return dateTimeFormat_; }
    /// The culture-sensitive string comparison of the culture's language.
    [[nodiscard]] Globalization::CompareInfo CompareInfo() const { return Globalization::CompareInfo(name_); }
    /// The case mapping of the culture's language.
    [[nodiscard]] Globalization::TextInfo TextInfo() const { return Globalization::TextInfo(name_); }

    /// The culture that text conversions on the calling thread use when none is
    /// given: the thread's own culture if it set one, else the process default.
    /// The reference stays valid until the calling thread sets its culture again.
    [[nodiscard]] static const CultureInfo& CurrentCulture();
    /// Sets the calling thread's culture (a copy of `culture`); other threads
    /// keep theirs.
    static void SetCurrentCulture(const CultureInfo& culture);
    /// The culture of the threads that have set none.
    [[nodiscard]] static const CultureInfo& DefaultThreadCurrentCulture();
    /// Publishes a copy of `culture` as the process default, safe while other
    /// threads format or parse. Each published default is kept to the end of
    /// the process, so that references handed out earlier stay valid: set it at
    /// start-up or on a user's change of settings, not per call.
    static void SetDefaultThreadCurrentCulture(const CultureInfo& culture);
    /// The culture-independent conventions ("." and ",", invariant symbols,
    /// English date names, the root collation).
    [[nodiscard]] static const CultureInfo& InvariantCulture();
    /// The Japanese culture "ja-JP", the default current culture, with the date
    /// forms of Windows ("yyyy/MM/dd", "H:mm:ss", "yyyy'年'M'月'd'日'").
    [[nodiscard]] static CultureInfo Japanese();

private:
    std::u16string name_;
    NumberFormatInfo numberFormat_;
    DateTimeFormatInfo dateTimeFormat_;
};

} // namespace System::Globalization
