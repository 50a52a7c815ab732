#pragma once

#include <array>
#include <string>

namespace System::Globalization {

/// The culture-specific names and patterns of date and time text, with the .NET
/// property names. The defaults are the invariant culture's. Patterns are .NET
/// custom date and time formats; the name arrays start at Sunday and January
/// (`MonthNames` has a thirteenth, empty entry, as in .NET).
struct DateTimeFormatInfo {
    std::u16string AMDesignator = u"AM";                                 ///< Designator of hours before noon.
    std::u16string PMDesignator = u"PM";                                 ///< Designator of hours after noon.
    std::u16string DateSeparator = u"/";                                 ///< What "/" in a pattern prints.
    std::u16string TimeSeparator = u":";                                 ///< What ":" in a pattern prints.
    std::u16string ShortDatePattern = u"MM/dd/yyyy";                     ///< Standard format "d".
    std::u16string LongDatePattern = u"dddd, dd MMMM yyyy";              ///< Standard format "D".
    std::u16string ShortTimePattern = u"HH:mm";                          ///< Standard format "t".
    std::u16string LongTimePattern = u"HH:mm:ss";                        ///< Standard format "T".
    std::u16string FullDateTimePattern = u"dddd, dd MMMM yyyy HH:mm:ss"; ///< Standard format "F".
    std::u16string MonthDayPattern = u"MMMM dd";                         ///< Standard format "M".
    std::u16string YearMonthPattern = u"yyyy MMMM";                      ///< Standard format "Y".
    std::u16string EraName = u"A.D.";                                    ///< Name of the Gregorian era ("g").
    std::array<std::u16string, 7> DayNames{u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                           u"Thursday", u"Friday", u"Saturday"}; ///< Full day names ("dddd").
    std::array<std::u16string, 7> AbbreviatedDayNames{u"Sun", u"Mon", u"Tue", u"Wed",
                                                      u"Thu", u"Fri", u"Sat"}; ///< Short day names ("ddd").
    std::array<std::u16string, 13> MonthNames{u"January",  u"February", u"March",  u"April",     u"May",
                                              u"June",     u"July",     u"August", u"September", u"October",
                                              u"November", u"December", u""}; ///< Full month names ("MMMM").
    std::array<std::u16string, 13> AbbreviatedMonthNames{u"Jan", u"Feb", u"Mar", u"Apr", u"May",
                                                         u"Jun", u"Jul", u"Aug", u"Sep", u"Oct",
                                                         u"Nov", u"Dec", u""}; ///< Short month names ("MMM").
};

} // namespace System::Globalization
