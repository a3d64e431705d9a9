#pragma once

#include "framework/prelude.h"

namespace Engine {
class AssetNode;
} // namespace Engine

namespace Morvale::Halcyn::Game {

class Decor;

/// How a structure of the scenery moves. The asset is shared and never changes: each structure runs a copy of it.
class StructureBehaviour {
public:
    virtual ~StructureBehaviour() = default;

    /// The kind that the node's "type" names.
    static std::shared_ptr<const StructureBehaviour> ReadAny(const AssetNode& node);

    Decor* structure() const { return driven.Get(); }
    void SetStructure(Decor& value);

    /// Gives the structure its copy. `initValue`, 0 to 1, is its place in a row that was laid all at once.
    void Engage(Decor& structure, float initValue) const;
    std::unique_ptr<StructureBehaviour> EngageAndReturn(Decor& structure, float initValue) const;

    /// Throws for one that was never engaged.
    void Update();
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// The structure has gone to its pool.
    virtual void OnExit() {}

protected:
    virtual std::unique_ptr<StructureBehaviour> MakeCopy() const = 0;
    virtual void OnEnter(float initValue) = 0;
    virtual void OnUpdate() = 0;

    Object& Body() const;

private:
    Ref<Decor> driven;
    bool paused = false;
};

template <class Kind>
class StructureBehaviourOf : public StructureBehaviour {
protected:
    std::unique_ptr<StructureBehaviour> MakeCopy() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

} // namespace Morvale::Halcyn::Game
