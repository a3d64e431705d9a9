#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Stands in every callback that a signal holds, so that a leak of them can be seen.
struct Subscription {
    Subscription();
    Subscription(const Subscription&) : Subscription() {}
    ~Subscription();

    /// In the whole process. One whose owner is gone counts until its signal is next connected to.
    static int Count();
};

/// Callbacks that run in the order they were connected and end with their owners. A callback may connect, disconnect
/// or destroy anything, the signal included; one connected during a call is first heard in the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    void Connect(const Tracked& owner, std::function<void(Args...)> callback) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(callback)}));
    }

    template <class T, class Base, class Result, class... Params>
    void Connect(T& owner, Result (Base::*method)(Params...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Drops every callback of that owner.
    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots)
            if (slot->owner == &owner)
                slot->owner = nullptr;
    }

    void DisconnectAll() {
        for (const auto& slot : slots)
            slot->owner = nullptr;
        slots.clear();
    }

    /// True only when a call would reach nobody.
    bool Empty() const { return slots.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = slots;
        for (const auto& slot : snapshot)
            if (slot->owner)
                slot->callback(args...);
    }

private:
    struct Slot {
        Owner owner;
        std::function<void(Args...)> callback;
        Subscription counted{};
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace Engine
