#pragma once

#include <concepts>

namespace Morvale::Halcyn::Data {

/// A speed relative to the ground. Read as a number, it is its base plus the ground speed of that moment; arithmetic
/// with it on the left acts on the base alone, so take `convertedValue()` before multiplying by a frame's time.
struct ConvertedSpeed {
    ConvertedSpeed(float value = 0) : baseValue(value) {}

    float GetBaseValue() const { return baseValue; }
    float convertedValue() const { return Convert(baseValue); }
    operator float() const { return convertedValue(); }

    static float Convert(float speed);

    // Templates, so that a number of any type beats the conversion to float.
    ConvertedSpeed operator+(std::convertible_to<float> auto f) const { return baseValue + static_cast<float>(f); }
    ConvertedSpeed operator-(std::convertible_to<float> auto f) const { return baseValue - static_cast<float>(f); }
    ConvertedSpeed operator*(std::convertible_to<float> auto f) const { return baseValue * static_cast<float>(f); }
    ConvertedSpeed operator/(std::convertible_to<float> auto f) const { return *this * (1 / static_cast<float>(f)); }

    float baseValue;
};

} // namespace Morvale::Halcyn::Data
