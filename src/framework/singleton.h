#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

/// A long-lived service. The first `T` to wake becomes the instance and survives scene changes. A later copy destroys
/// its object without ever running, so it neither takes over nor gives up anything of the instance's.
template <class T>
class Singleton : public Component {
public:
    /// Throws while there is none.
    static T& Instance() { return *Global<Slot>().instance; }
    static bool HasInstance() { return static_cast<bool>(Global<Slot>().instance); }

    void OnWake() final {
        if (HasInstance()) {
            SetEnabled(false);
            GetObject().Destroy();
            return;
        }
        Global<Slot>().instance = static_cast<T&>(*this);
        isInstance = true;
        GetObject().SurviveSceneChanges();
        OnInstanceWake();
    }

    void OnDestroy() final {
        if (isInstance)
            OnInstanceDestroy();
    }

protected:
    // In place of `OnWake` and `OnDestroy`.
    virtual void OnInstanceWake() {}
    virtual void OnInstanceDestroy() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    bool isInstance = false;
};

} // namespace Morvale::Halcyn::Framework
