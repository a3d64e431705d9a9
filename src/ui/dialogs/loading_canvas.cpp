/*
 * Keeps one loading screen in a global reference across scene changes, and raises `OnLoadingEnd`
 * when it is disposed of. `LoadingDestructor` asks for that after its delay, through the static
 * `Dispose`. The title animates itself with a timer that each step sets again.
 */
#include "ui/dialogs/loading_canvas.h"

#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localized_text.h"

namespace Morvale::Halcyn::UI {

namespace {

constexpr std::size_t mostDots = 3;
constexpr float secondsPerDot = 1;

} // namespace

LoadingCanvas* LoadingCanvas::Instance() {
    return Global<Ref<LoadingCanvas>>().Get();
}

void LoadingCanvas::OnWake() {
    // One that was never disposed of would stay up for good, and own the event.
    if (LoadingCanvas* earlier = Instance()) {
        // The earlier screen goes without raising the event, so that subscribers do not take a
        // replacement for the end of loading.
        Unregister(*earlier, Event::OnLoadingEnd);
        earlier->ForceDestroy();
    }
    Global<Ref<LoadingCanvas>>() = *this;
    GetObject().SurviveSceneChanges();
    Register(*this, Event::OnLoadingEnd);
}

void LoadingCanvas::Dispose() {
    if (LoadingCanvas* canvas = Instance())
        canvas->DestroyAndFireEvent();
}

void LoadingCanvas::DestroyAndFireEvent() {
    ForceDestroy();
    Invoke(*this, Event::OnLoadingEnd);
    Unregister(*this, Event::OnLoadingEnd);
}

void LoadingCanvas::ForceDestroy() {
    GetObject().Destroy();
    Global<Ref<LoadingCanvas>>() = nullptr;
}

void LoadingDestructor::OnFirstFrame() {
    TimeEvent(*this, &LoadingDestructor::Dispose, predelay);
}

void UI_LoadingTitle::UpdateTitleText() {
    // The length runs 0, 1, 2, 3 and back to 0: after three dots, (3 + 1) % 4 leaves an empty
    // string.
    titlePointAnimation.assign((titlePointAnimation.size() + 1) % (mostDots + 1), '.');
    ShowAndWait();
}

void UI_LoadingTitle::ShowAndWait() {
    localizedText->UpdateText({titlePointAnimation});
    TimeEvent(*this, &UI_LoadingTitle::UpdateTitleText, secondsPerDot);
}

} // namespace Morvale::Halcyn::UI
