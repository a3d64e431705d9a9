#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Enemies {

/// An asset that acts on one `T`, stepped by its owner. Each step does the work of one state, so the first only
/// initialises.
template <class T>
class ScriptableBehavior {
public:
    enum class BehaviorState { Initialize, Update, Terminate, Inactive };

    virtual ~ScriptableBehavior() = default;

    std::string name;

    void Initialize(Ref<T> target) { affectedObject = target; }
    bool IsInit() const { return static_cast<bool>(affectedObject); }
    BehaviorState GetState() const { return state; }

    void Update() {
        switch (state) {
        case BehaviorState::Initialize:
            return OnInitialize();
        case BehaviorState::Update:
            return OnUpdate();
        case BehaviorState::Terminate:
            return OnTerminate();
        case BehaviorState::Inactive:
            return;
        }
    }

    void Reset() { state = BehaviorState::Initialize; }
    void Stop() { state = BehaviorState::Terminate; }
    void Abort() { state = BehaviorState::Inactive; }

protected:
    virtual void OnInitialize() { state = BehaviorState::Update; }
    virtual void OnUpdate() { Stop(); }
    virtual void OnTerminate() { Abort(); }

    Ref<T> affectedObject;

private:
    BehaviorState state = BehaviorState::Initialize;
};

} // namespace Morvale::Halcyn::Enemies
