#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Ostrel::Math {

/// A closed interval [Min, Max] of doubles. Comparisons use the tolerance 0.001
/// (`Calc::Epsilon`) and include both ends. Nothing normalises the fields unless
/// `Normalize` is called: a reversed interval is accepted everywhere.
struct ScalarRange {
    double Min = 0.0; ///< Lower end.
    double Max = 0.0; ///< Upper end.

    /// The interval (0, 0).
    constexpr ScalarRange() = default;
    /// The interval (min, max), kept as given.
    constexpr ScalarRange(double min, double max) : Min(min), Max(max) {}

    /// The ordering by `Min`: negative, zero or positive as this `Min` is below,
    /// equal to or above the other's; a NaN `Min` sorts before every number.
    [[nodiscard]] int CompareTo(const ScalarRange& obj) const;
    /// Whether |Min − Max| < 0.001.
    [[nodiscard]] bool IsEmpty() const;
    /// Exchanges `Min` and `Max` when `Min` > `Max`.
    void Normalize();
    /// Whether Min − 0.001 ≤ value ≤ Max + 0.001.
    [[nodiscard]] bool Include(double value) const;
    /// Whether `range` lies within this interval widened by 0.001 at both ends.
    [[nodiscard]] bool Include(ScalarRange range) const;
    /// Whether `range.Min` or `range.Max` lies in this interval widened by 0.001, or
    /// else `Min` lies in `range` widened by 0.001: for normalised intervals, whether
    /// they overlap or come within 0.001 of each other.
    [[nodiscard]] bool Intersects(ScalarRange range) const;
    /// When `Intersects(range)`, becomes the union of both and returns true;
    /// otherwise changes nothing and returns false.
    bool Marge(ScalarRange range);

    /// A hash of both ends, consistent with `==`.
    [[nodiscard]] int GetHashCode() const;

    /// Exact equality of both ends.
    friend constexpr bool operator==(const ScalarRange&, const ScalarRange&) = default;
};

static_assert(std::is_trivially_copyable_v<ScalarRange> && std::is_standard_layout_v<ScalarRange>);

} // namespace Ostrel::Math

/// Hashes a `ScalarRange` by its `GetHashCode`.
template <>
struct std::hash<Ostrel::Math::ScalarRange> {
    std::size_t operator()(const Ostrel::Math::ScalarRange& range) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(range.GetHashCode()));
    }
};
