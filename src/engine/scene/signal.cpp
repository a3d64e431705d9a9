#include "engine/scene/signal.h"

#include <atomic>

namespace Engine {
namespace {

/// Not a `Global`: a signal can outlive the runtime.
std::atomic<int> subscriptions = 0;

} // namespace

Subscription::Subscription() {
    ++subscriptions;
}

Subscription::~Subscription() {
    --subscriptions;
}

int Subscription::Count() {
    return subscriptions;
}

} // namespace Engine
