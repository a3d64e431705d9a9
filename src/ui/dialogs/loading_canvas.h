#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// The loading screen. It outlives its scene, until a `LoadingDestructor` of the next one disposes of it.
class LoadingCanvas final : public Component {
public:
    /// Null when there is none.
    static LoadingCanvas* Instance();
    static bool Active() { return Instance() != nullptr; }
    /// Does nothing when there is none.
    static void Dispose();

    /// `Active` is already false for the subscribers of `OnLoadingEnd`.
    void DestroyAndFireEvent();
    void ForceDestroy();

    void OnWake() override;
};

class LoadingDestructor final : public Component {
public:
    explicit LoadingDestructor(float predelay = 0.25f) : predelay(predelay) {}

    float predelay; ///< wall-clock seconds from its first frame

    void Dispose() { LoadingCanvas::Dispose(); }

    void OnFirstFrame() override;
};

/// Cycles the {0} of a title through no dot to three, one step a second.
class UI_LoadingTitle final : public Component {
public:
    Ref<LocalizedText> localizedText;

    void UpdateTitleText();

    void OnFirstFrame() override { ShowAndWait(); }

private:
    void ShowAndWait();

    std::string titlePointAnimation;
};

} // namespace Morvale::Halcyn::UI
