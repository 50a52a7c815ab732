#pragma once

namespace Ostrel::Math {

/// Private-use code points that the application's fonts draw as slope marks.
class PrivateCharCode {
public:
    /// The rising slope mark, U+F8FF.
    static constexpr char16_t SlopeUp = u'\uF8FF';
    /// The falling slope mark, U+F8FE.
    static constexpr char16_t SlopeDown = u'\uF8FE';
};

} // namespace Ostrel::Math
