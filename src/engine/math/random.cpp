/*
 * Draws floats, ints and directions from one 64-bit counter that is stepped and then scrambled, so
 * the order of calls decides what each caller gets.
 */
#include "engine/math/random.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"

#include <numbers>

namespace Engine {

/// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and does not round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since the span from -2^31 to 2^31 - 1 overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Equal slices of z cut equal areas from a sphere, so the points do not crowd at the poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

RandomGenerator& Random::Generator() {
    struct Seeded {
        RandomGenerator generator{Services().randomSeed};
    };
    return Global<Seeded>().generator;
}

} // namespace Engine
