#pragma once

#include <iterator>
#include <random>

namespace Morvale::Halcyn::Testing {

/// Chance for a test, apart from the game's own. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(generator() % limit); }
    bool OneIn(int count) { return Below(count) == 0; }
    double Between(double low, double high) { return low + (high - low) * Below(steps) / steps; }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return std::data(choices)[Below(std::size(choices))];
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return std::data(choices)[Below(choices.size())];
    }

private:
    static constexpr int steps = 1 << 20;

    std::mt19937_64 generator;
};

} // namespace Morvale::Halcyn::Testing
