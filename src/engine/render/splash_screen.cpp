/*
 * Runs the title card as a component on a canvas of its own, timed by unscaled seconds. `Begin`
 * makes the card and keeps a reference in a global, through which `Draw` and `IsFinished` reach
 * it. The card stays invisible unless `Draw` has been called since its last late frame, and
 * destroys itself when its time is up.
 */
#include "engine/render/splash_screen.h"

#include "engine/assets/assets.h"
#include "engine/canvas/widgets.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace Engine::SplashScreen {
namespace {

/// Removes its object once its time is up.
class Card : public Component {
public:
    explicit Card(AssetNode source) : design(std::move(source)), seconds(design["seconds"].Positive()) {}

    // Half a second into a card of 2 seconds this is 0.25; it stays at 1 after the end.
    float Progress() const { return Clamp01((Time::UnscaledElapsed() - start) / seconds); }

    void OnWake() override {
        // Starts invisible, as nothing has asked for the card yet. This group fades the background
        // too, whereas `emblem` fades only the pictures.
        visibility = GetObject().Add<CanvasGroup>(0.0f);
        AddRect(GetObject(), "Background").Add<Image>(design.Get<Color>("background"));
        emblem = AddRect(GetObject(), "Emblem").Add<CanvasGroup>();
        AddPicture("glow");
        logo = AddPicture("logo");
    }

    void OnLateFrame() override {
        const auto now = [&](std::string_view curve) { return design.Get<Curve>(curve).Evaluate(Progress()); };
        // Reading the request also clears it, so `Draw` has to be called again for the next frame.
        visibility->alpha = std::exchange(wanted, false) ? 1 : 0;
        emblem->alpha = now("opacity");
        emblem->GetObject().SetLocalScale(Vec3(now("scale")));
        logo->fillAmount = now("reveal");
        if (Progress() >= 1)
            GetObject().Destroy();
    }

    bool wanted = false;

private:
    Image& AddPicture(const std::string& name) {
        const AssetNode picture = design[name];
        return AddRect(emblem->GetObject(), name)
            .Sized(picture.Get<Vec2>("size"))
            .Add<Image>(picture.Get<std::string>("sprite"), picture.Get("color", Colors::white));
    }

    // Must stay declared before `seconds`, which is read from it during construction.
    AssetNode design;
    float seconds;
    float start = Time::UnscaledElapsed();
    Ref<CanvasGroup> visibility;
    Ref<CanvasGroup> emblem;
    Ref<Image> logo;
};

// Before `Begin` and after the card's end there is no card in either case; `begun` tells them
// apart.
struct Showing {
    bool begun = false;
    Ref<Card> card;
};

} // namespace

void Begin() {
    Object& canvas = AddCanvas(SceneManager::Instance().Persistent(), "SplashScreen", std::numeric_limits<int>::max());
    Global<Showing>() = {true, canvas.Add<Card>(Assets::Json("splash.json"))};
}

void Draw() {
    if (const Ref<Card>& card = Global<Showing>().card)
        card->wanted = true;
}

bool IsFinished() {
    const Showing& showing = Global<Showing>();
    return showing.begun && (!showing.card || showing.card->Progress() >= 1);
}

} // namespace Engine::SplashScreen
