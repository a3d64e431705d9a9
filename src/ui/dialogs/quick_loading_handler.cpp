/*
 * Reaches a scene's window from anywhere through one global reference; registering another window
 * replaces the reference and leaves the earlier window as it was.
 */
#include "ui/dialogs/quick_loading_handler.h"

namespace Morvale::Halcyn::UI {

void QuickLoadingWindow::RegisterToSingleton() {
    QuickLoadingHandler::SetWindow(*this);
}

void QuickLoadingHandler::SetWindow(QuickLoadingWindow& window) {
    Global<Ref<QuickLoadingWindow>>() = window;
}

void QuickLoadingHandler::Activate(bool activate) {
    if (const auto& window = Global<Ref<QuickLoadingWindow>>())
        window->GetObject().SetActive(activate);
}

} // namespace Morvale::Halcyn::UI
