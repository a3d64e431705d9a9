#pragma once

#include "data/difficulty/difficulty_level.h"
#include "data/stats/value_text.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Morvale::Halcyn::Data {

/// `AllStats::RequestSave(true)`, for the stats that `AllStats` is made of.
void RequestThreadedSave();

/// One value of the profile. Making or setting one requests a save; copying one does not, so that the save thread can
/// be handed a copy of the whole profile.
template <class T>
class SaveableStat {
public:
    SaveableStat() { Save(); }
    explicit SaveableStat(T initial) : value(std::move(initial)) { Save(); }

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        Save();
    }
    operator const T&() const { return value; }

    static void Save() { RequestThreadedSave(); }

    /// Compares values; `Equals` compares identities.
    bool operator==(const SaveableStat& other) const { return *this == other.value; }
    template <class U>
    bool operator==(const U& other) const requires(!std::derived_from<U, SaveableStat>) {
        if constexpr (std::floating_point<T> && std::floating_point<U>)
            return value == other || (value != value && other != other);
        else
            return value == other;
    }
    bool Equals(const SaveableStat& other) const { return this == &other; }

    std::string ToString() const { return ValueText(value); }

protected:
    T value{};

private:
    friend struct StatAccess;
};

/// A stat that is assigned like a plain value.
template <class T>
class EditableStat : public SaveableStat<T> {
public:
    EditableStat() = default;
    EditableStat(T initial) : SaveableStat<T>(std::move(initial)) {}

    EditableStat& operator=(T newValue) {
        this->SetValue(std::move(newValue));
        return *this;
    }
};

/// A currency, or energy.
class ConsumableStat : public EditableStat<int> {
public:
    using EditableStat::EditableStat;
    using EditableStat::operator=;

    /// The value is already lowered when `onEnough` runs.
    bool Spend(int cost, const std::function<void()>& onEnough = {}, const std::function<void()>& onNotEnough = {});

    /// Saturates.
    void Gain(int amount);
};

/// Four stats, one a difficulty. An index outside them throws `std::out_of_range`.
template <class Stat>
class PerDifficultyStat : public SaveableStat<std::array<Stat, allDifficultyLevels.size()>> {
public:
    Stat& operator[](DifficultyIndex difficulty) { return this->value.at(difficulty.value); }
    const Stat& operator[](DifficultyIndex difficulty) const { return this->value.at(difficulty.value); }
};

} // namespace Morvale::Halcyn::Data
