#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/signal.h"

namespace Engine {

struct ControlTints {
    Color normal;
    Color hovered{1.3f, 1.3f, 1.3f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color disabled{0.75f, 0.75f, 0.75f, 0.55f};
};

/// The base of the standard widgets: it follows the pointer and tints graphics to show its state.
class Control : public CanvasElement, public Clickable {
public:
    /// Its own flag; a `CanvasGroup` above it can switch it off as well.
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value);

    bool Pressed() const { return pressed; }

    std::vector<Ref<Graphic>> targets; ///< what is tinted; left empty, the graphic on its own object
    ControlTints tints;

    void OnActivate() override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

private:
    void ShowState();

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

class Button : public Control {
public:
    /// Takes what `Signal::Connect` takes.
    template <class T, class Callback>
    Button& OnClick(T& owner, Callback callback) {
        onClick.Connect(owner, std::move(callback));
        return *this;
    }

    Signal<> onClick;

    void OnPointerClick(const Pointer&) override;
};

// A widget's setter raises its signal when the value changes; the silent one never does.

class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Ref<Graphic> checkmark; ///< shown while on
    Signal<bool> onValueChanged;

    void OnActivate() override;
    void OnPointerClick(const Pointer&) override;

private:
    bool on = false;
};

} // namespace Engine
