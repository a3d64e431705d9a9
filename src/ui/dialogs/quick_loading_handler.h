#pragma once

#include "framework/singleton.h"

namespace Morvale::Halcyn::UI {

/// A scene's small waiting window.
class QuickLoadingWindow final : public Component {
public:
    void RegisterToSingleton();
};

/// Shows and hides the window registered last; without one, nothing happens.
class QuickLoadingHandler final : public Singleton<QuickLoadingHandler> {
public:
    static void SetWindow(QuickLoadingWindow& window);
    static void Activate(bool activate = true);
    static void Deactivate() { Activate(false); }
};

} // namespace Morvale::Halcyn::UI
