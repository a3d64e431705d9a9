#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

namespace Detail {
std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void* StoreGlobal(std::size_t slot, std::shared_ptr<void> value);
void DestroyGlobals();
} // namespace Detail

/// The one `T` of the running application, made on first use; main thread only. This is where "static" state lives.
/// Globals outlive every scene object, and end in the reverse order of their making.
template <class T>
T& Global() {
    static const std::size_t slot = Detail::NewGlobalSlot();
    void* value = Detail::FindGlobal(slot);
    return *static_cast<T*>(value ? value : Detail::StoreGlobal(slot, std::make_shared<T>()));
}

} // namespace Engine
