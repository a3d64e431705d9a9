#pragma once

#include "data/stats/value_text.h"

#include <functional>

namespace Morvale::Halcyn::Data {

class IModifiableStat {
public:
    virtual ~IModifiableStat() = default;
    virtual std::string GetValueString() const = 0;
};

/// An unsaved base value seen through one modifier. Modifiers do not chain: the last writer wins.
template <class T>
class ModifiableStat : public IModifiableStat {
public:
    ModifiableStat(T base = {}) : value(base) {}

    T Get() const { return Mod(value); }
    operator T() const { return Get(); }

    /// Takes the modifier off.
    void Reset() { Mod = Identity; }

    std::string GetValueString() const override { return ValueText(Get()); }
    std::string ToString() const { return ValueText(value) + " modded to " + GetValueString(); }

    T value;
    std::function<T(T)> Mod = Identity;

private:
    static T Identity(T base) { return base; }
};

using ModifiableFloat = ModifiableStat<float>;
using ModifiableInt = ModifiableStat<int>;
using ModifiableBool = ModifiableStat<bool>;

} // namespace Morvale::Halcyn::Data
