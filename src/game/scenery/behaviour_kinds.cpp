/*
 * Implements the ways a piece of scenery can scale, pulse or turn. Each kind is read from an asset
 * node, sets up its starting pose on entering and then advances once per update. Kinds that vary
 * within a group take the variation from the structure's and the group's numbers, so no extra
 * state is shared between neighbours. The turning kinds all go through `Spin` for their start
 * angle and their steady rotation.
 */
#include "game/scenery/behaviour_kinds.h"

#include "engine/assets/asset_node.h"
#include "engine/math/random.h"
#include "game/scenery/decor.h"
#include "game/scenery/decor_group.h"
#include "presentation/music/music_events.h"

namespace Morvale::Halcyn::Game::Behaviour {

namespace {

bool IsEven(int number) {
    return number % 2 == 0;
}

/// From 0 up to 1, and the same for a whole group.
float ShareOf(const DecorGroup& group) {
    constexpr int groupStride = 100;
    constexpr int salt = 17;
    // The seed depends only on the group, so all its structures get the same share without storing
    // it. Group 3 with 20 structures gives 20 + 300 + 17 = 337. As long as counts stay below 100,
    // two groups with different numbers never have the same seed.
    return RandomGenerator(static_cast<std::uint64_t>(group.count + group.groupID * groupStride + salt)).Value();
}

} // namespace

CompoundBehaviour CompoundBehaviour::Read(const AssetNode& node) {
    CompoundBehaviour compound;
    for (const AssetNode& part : node["behaviours"].Items())
        compound.behaviours.push_back(ReadAny(part));
    return compound;
}

void CompoundBehaviour::OnEnter(float initValue) {
    // The parts that were read are const and stay as they are; the ones that get updated come from
    // engaging them anew. Clearing first keeps those of an earlier entry from being updated again.
    engagedBehaviours.clear();
    for (const auto& part : behaviours)
        engagedBehaviours.push_back(part->EngageAndReturn(*structure(), initValue));
}

void CompoundBehaviour::OnUpdate() {
    for (const auto& part : engagedBehaviours)
        part->Update();
}

void CompoundBehaviour::OnExit() {
    for (const auto& part : engagedBehaviours)
        part->OnExit();
}

EvolvingScale EvolvingScale::Read(const AssetNode& node) {
    EvolvingScale behaviour;
    behaviour.scaleRange = node.Get<Vec2>("scaleRange");
    behaviour.extraZscale = node.Get("extraZscale", 1.0f);
    return behaviour;
}

void EvolvingScale::OnEnter(float) {
    // Both numbers are made floats first, as whole-number division would lose the fraction. For
    // four structures numbered from 0 and a range of 1 to 3, the sizes are 1, 1.5, 2 and 2.5.
    const float place = static_cast<float>(structure()->decorID) / static_cast<float>(structure()->decorGroup->count);
    Body().SetLocalScale(Vec3(1, 1, extraZscale) * Lerp(scaleRange.x, scaleRange.y, place));
}

void SpikeShape::ReadSpike(const AssetNode& node) {
    // `ScaleAt` divides by this time, so it has to be above zero.
    effectTime = node["effectTime"].Positive();
    maxAmplitude = node.Get<float>("maxAmplitude");
    spikeCurve = node.Get<Curve>("spikeCurve");
}

MusicScaleSpike MusicScaleSpike::Read(const AssetNode& node) {
    MusicScaleSpike behaviour;
    behaviour.ReadSpike(node);
    return behaviour;
}

void MusicScaleSpike::OnEnter(float) {
    listener = std::make_shared<Tracked>();
    beat = Presentation::MusicEvents::Add(
        *listener, [this] { Spike(); }, Presentation::Rythm::EachBeat);
}

void MusicScaleSpike::OnExit() {
    if (beat)
        beat->Abort();
    listener.reset();
}

void MusicScaleSpike::Spike() {
    // A beat that comes during a swelling starts it again from the beginning.
    spiking = true;
    timer = 0;
}

void MusicScaleSpike::OnUpdate() {
    if (!spiking)
        return;
    // The scale is set before the timer moves on, so each swelling begins at the very start of the
    // curve, and the curve is never read past its end.
    Body().SetLocalScale(ScaleAt(timer));
    timer += Time::Delta();
    spiking = timer <= effectTime;
}

ScaleSpike ScaleSpike::Read(const AssetNode& node) {
    ScaleSpike behaviour;
    behaviour.ReadSpike(node);
    return behaviour;
}

void ScaleSpike::OnEnter(float) {
    Body().SetLocalScale(Vec3(1));
}

void ScaleSpike::OnUpdate() {
    timer += Time::Delta();
    if (timer > effectTime)
        timer = 0;
    Body().SetLocalScale(ScaleAt(timer));
}

Scale Scale::Read(const AssetNode& node) {
    Scale behaviour;
    behaviour.timeScale = node.Get<float>("timeScale");
    behaviour.maxAmplitude = node.Get<float>("maxAmplitude");
    return behaviour;
}

void Scale::OnEnter(float) {
    Body().SetLocalScale(Vec3(1));
}

void Scale::OnUpdate() {
    timeExisted += Time::Delta();
    // The size swings evenly around 1: an amplitude of 0.2 gives 0.8 to 1.2. The time is summed as
    // a double so that small frame steps still count after a long while.
    Body().SetLocalScale(Vec3(1 + maxAmplitude * static_cast<float>(std::sin(timeExisted * timeScale))));
}

void Spin::ReadSpin(const AssetNode& node) {
    rotationSpeed = node.Get<float>("rotationSpeed");
    prewarmMultiplier = node.Get("prewarmMultiplier", 0);
}

void Spin::Begin(Object& body, float initValue, float yaw) const {
    // All three angles are set, which replaces whatever turn the body had. A multiplier of 90 with
    // an `initValue` of 0.5 starts it at 45 degrees.
    body.SetEuler({0, yaw, initValue * static_cast<float>(prewarmMultiplier)});
}

void Spin::Turn(Object& body) const {
    body.Rotate(Rotation::RotationAxis() * (rotationSpeed * Time::Delta()));
}

Rotation Rotation::Read(const AssetNode& node) {
    Rotation behaviour;
    behaviour.ReadSpin(node);
    behaviour.alternateStructure = node.Get("alternateStructure", false);
    behaviour.alternateGroup = node.Get("alternateGroup", false);
    return behaviour;
}

void Rotation::OnEnter(float initValue) {
    // The two switches are independent, so with both set an even structure in an even group is
    // reversed twice and turns the normal way. The sign is changed in this object itself, which is
    // why it must be entered only once per copy.
    if (alternateStructure && IsEven(structure()->decorID))
        rotationSpeed = -rotationSpeed;
    if (alternateGroup && IsEven(structure()->decorGroup->groupID))
        rotationSpeed = -rotationSpeed;
    Begin(Body(), initValue);
}

OffAxisRotation OffAxisRotation::Read(const AssetNode& node) {
    OffAxisRotation behaviour;
    behaviour.ReadSpin(node);
    behaviour.referenceScale = node["referenceScale"].Positive();
    return behaviour;
}

void OffAxisRotation::OnEnter(float initValue) {
    // By the structure's full size: it is engaged while its scaler is still at zero.
    const Decor& decor = *structure();
    // A full size of 50 against a reference of 100, with a group share of 0.6, gives 0.3, so an
    // `offAxis` of (10, 0) moves the scaler by 3. A structure larger than the reference can move
    // further than its `offAxis`.
    const float share = static_cast<float>(decor.defaultScale) / referenceScale * ShareOf(*decor.decorGroup);
    decor.scaler->SetLocalPosition({decor.offAxis * share, 0});
    Begin(Body(), initValue);
}

RotationYAxis RotationYAxis::Read(const AssetNode& node) {
    RotationYAxis behaviour;
    behaviour.ReadSpin(node);
    behaviour.yAxisRotation = node.Get<float>("yAxisRotation");
    behaviour.alternating = node.Get("alternating", false);
    return behaviour;
}

void RotationYAxis::OnEnter(float initValue) {
    // Here the odd structures are mirrored, whereas `Rotation` reverses the even ones.
    if (!IsEven(structure()->decorID)) {
        yAxisRotation = -yAxisRotation;
        if (alternating)
            rotationSpeed = -rotationSpeed;
    }
    Begin(Body(), initValue, yAxisRotation);
}

} // namespace Morvale::Halcyn::Game::Behaviour
