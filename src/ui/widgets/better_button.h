/*
 * Splits a button into a base that keeps the pointer state and raises the click, and a template
 * that picks one of three aspects from that state. Each state change ends in `UpdateAspect`, which
 * hands the chosen aspect to `ApplyAspect` for each image and text. A concrete button supplies the
 * aspect type and the two `ApplyAspect` overloads.
 */
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

// The default `void` names the shared base, so `BetterButton<>` can be looked up on an object
// without knowing its aspect.
template <class Aspect = void>
class BetterButton;

/// What all better buttons share, whatever their aspect: a silent button that clicks on a release inside.
template <>
class BetterButton<void> : public CanvasElement, public Clickable {
public:
    struct ButtonAspect {};

    std::vector<Ref<Image>> images;
    std::vector<Ref<RichText>> texts;
    Signal<> onClick;

    /// Takes what `Signal::Connect` takes.
    template <class T, class Callback>
    BetterButton& OnClick(T& owner, Callback callback) {
        onClick.Connect(owner, std::move(callback));
        return *this;
    }

    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value);
    // Sets the flag to its own value, which changes no state but redraws the aspect.
    void Init() { SetInteractable(interactable); }
    virtual void UpdateAspect() = 0;
    void PointerEvent(bool nowInside, bool nowDown);

    void OnActivate() override { Init(); }
    void OnPointerEnter(const Pointer&) override { PointerEvent(true, down); }
    void OnPointerExit(const Pointer&) override { PointerEvent(false, down); }
    // A press counts as inside even without a new enter, since `OnPointerUp` has cleared that
    // flag.
    void OnPointerDown(const Pointer&) override { PointerEvent(true, true); }
    void OnPointerUp(const Pointer&) override;

protected:
    bool interactable = true;
    bool inside = false;
    bool down = false;
};

/// Applies one of three aspects to all its images and texts.
template <class Aspect>
class BetterButton : public BetterButton<> {
public:
    Aspect normalAspect{}, pressedAspect{}, disabledAspect{};

    void UpdateAspect() override {
        // Disabled wins over pressed, and a press dragged off the button looks normal until the
        // pointer returns.
        const Aspect& aspect = !interactable ? disabledAspect : down && inside ? pressedAspect : normalAspect;
        for (const auto& image : images)
            ApplyAspect(*image, aspect);
        for (const auto& text : texts)
            ApplyAspect(*text, aspect);
    }

protected:
    virtual void ApplyAspect(Image& image, const Aspect& aspect) = 0;
    virtual void ApplyAspect(RichText& text, const Aspect& aspect) = 0;
};

struct ImageAspect {
    Sprite sprite;
    Color color;
};

class ImageBetterButton : public BetterButton<ImageAspect> {
protected:
    void ApplyAspect(Image& image, const ImageAspect& aspect) override;
    void ApplyAspect(RichText&, const ImageAspect&) override {}
};

} // namespace Morvale::Halcyn::UI
