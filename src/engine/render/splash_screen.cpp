#include "engine/render/splash_screen.h"

#include "engine/assets/assets.h"
#include "engine/math/scalar.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace Engine::SplashScreen {
namespace {

struct Card {
    float seconds;
    MaterialPtr material;
    std::optional<float> start = std::nullopt;
    std::int64_t shownInFrame = -1;

    static Card Read(const AssetNode& node) {
        return {node["seconds"].Positive(), Material::Load(node.Get<std::string>("material"))};
    }

    float Progress() const { return start ? Clamp01((Time::UnscaledElapsed() - *start) / seconds) : 0; }
};

Card& TheCard() {
    return Assets::Load<Card>("splash.json");
}

} // namespace

void Begin() {
    TheCard().start = Time::UnscaledElapsed();
}

void Draw() {
    Card& card = TheCard();
    card.shownInFrame = Time::FrameCount();
    card.material->SetFloat("_Progress", card.Progress());
}

bool IsFinished() {
    return TheCard().Progress() >= 1;
}

const Material* Showing() {
    const Card& card = TheCard();
    return card.shownInFrame == Time::FrameCount() ? card.material.get() : nullptr;
}

} // namespace Engine::SplashScreen
