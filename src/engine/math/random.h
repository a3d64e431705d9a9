#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec3 OnUnitSphere();

    /// A generator of its own for decoration, so that how much is drawn never changes the game.
    RandomGenerator Fork() { return RandomGenerator(Next()); }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The application's one seeded generator.
namespace Random {
RandomGenerator& Generator();

inline float Value() {
    return Generator().Value();
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
} // namespace Random

} // namespace Engine
