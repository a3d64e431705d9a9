#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// One button of a panel's bar: it swaps the sprites of the bar's pieces.
class HalcynFPEventHandler final : public CanvasElement, public Clickable {
public:
    std::vector<Ref<Image>> buttonImages;
    std::vector<Sprite> normalSprites, pressedSprites; ///< one of each for every image
    bool active = false;
    /// Raised only once the button has been given its job with `Bind`; other listeners just overhear it.
    Signal<> onClick;

    template <class T, class Callback>
    void Bind(T& owner, Callback callback) {
        onClick.Connect(owner, std::move(callback));
        bound = true;
    }

    bool Interactable() const override { return active && bound; }
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

private:
    void ShowImages(bool asPressed) const;

    bool bound = false;
    bool pressed = false;
    bool inside = false;
};

} // namespace Morvale::Halcyn::UI
