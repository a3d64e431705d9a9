/*
 * Turns a shared behaviour asset into one running copy per structure. ReadAny picks the kind from
 * the node, Engage copies it and starts the copy, and Update then drives that copy.
 */
#include "game/scenery/structure_behaviour.h"

#include "engine/assets/asset_node.h"
#include "game/scenery/behaviour_kinds.h"
#include "game/scenery/decor.h"

namespace Morvale::Halcyn::Game {

namespace {

template <class Kind>
std::shared_ptr<const StructureBehaviour> ReadKind(const AssetNode& node) {
    return std::make_shared<Kind>(node.As<Kind>());
}

} // namespace

std::shared_ptr<const StructureBehaviour> StructureBehaviour::ReadAny(const AssetNode& node) {
    using namespace Behaviour;
    // Maps each type name to the reader of its kind. A new kind cannot be loaded until it has an
    // entry here.
    const auto read = node["type"].OneOf<decltype(&ReadAny)>({{"CompoundBehaviour", ReadKind<CompoundBehaviour>},
                                                              {"EvolvingScale", ReadKind<EvolvingScale>},
                                                              {"MusicScaleSpike", ReadKind<MusicScaleSpike>},
                                                              {"OffAxisRotation", ReadKind<OffAxisRotation>},
                                                              {"Rotation", ReadKind<Rotation>},
                                                              {"RotationYAxis", ReadKind<RotationYAxis>},
                                                              {"Scale", ReadKind<Scale>},
                                                              {"ScaleSpike", ReadKind<ScaleSpike>}});
    return read(node);
}

void StructureBehaviour::SetStructure(Decor& value) {
    driven = value;
}

// Replaces the behaviour that the structure had, which is destroyed without a call to OnExit here.
void StructureBehaviour::Engage(Decor& structure, float initValue) const {
    structure.behaviour = EngageAndReturn(structure, initValue);
}

std::unique_ptr<StructureBehaviour> StructureBehaviour::EngageAndReturn(Decor& structure, float initValue) const {
    auto copy = MakeCopy();
    // Comes before OnEnter, because Body() follows this reference without a check.
    copy->SetStructure(structure);
    copy->OnEnter(initValue);
    return copy;
}

void StructureBehaviour::Update() {
    // An asset that was never engaged has no structure to move. The test comes before the pause,
    // so pausing does not hide the mistake.
    if (!driven)
        throw NullReferenceError("Updating an uninitialized structure behaviour. Please Call Engage(Structure) first");
    if (!paused)
        OnUpdate();
}

Object& StructureBehaviour::Body() const {
    return driven->GetObject();
}

} // namespace Morvale::Halcyn::Game
