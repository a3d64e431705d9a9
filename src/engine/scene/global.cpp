/*
 * Stores the application's globals twice: `bySlot` finds them quickly, `byAge` owns them and
 * remembers the order of their making.
 */
#include "engine/scene/global.h"

#include "engine/scene/runtime.h"

#include <atomic>

namespace Engine::Detail {
namespace {

struct Made {
    std::size_t slot;
    std::shared_ptr<void> value;
};

std::vector<void*> bySlot;
std::vector<Made> byAge;

} // namespace

std::size_t NewGlobalSlot() {
    static std::atomic<std::size_t> next;
    return next++;
}

void* FindGlobal(std::size_t slot) {
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

void* StoreGlobal(std::size_t slot, std::shared_ptr<void> value) {
    Runtime::Current(); // throws without one: the value would leak into the next application
    bySlot.resize(std::max(bySlot.size(), slot + 1));
    bySlot[slot] = value.get();
    byAge.push_back({slot, std::move(value)});
    return bySlot[slot];
}

void DestroyGlobals() {
    while (!byAge.empty()) {
        // Taken off the list before it is destroyed, because its destructor may make further
        // globals, which the loop then destroys too. Its slot is cleared only afterwards, so it
        // can still be found meanwhile.
        Made newest = std::move(byAge.back());
        byAge.pop_back();
        newest.value.reset();
        bySlot[newest.slot] = nullptr;
    }
}

} // namespace Engine::Detail
