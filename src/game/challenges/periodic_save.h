#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// Saves the profile on activation, at each completed challenge, and after every interval without either.
class PeriodicSave final : public Component {
public:
    int saveInterval = 30; ///< wall-clock seconds

    void DoSave();

    void OnActivate() override { DoSave(); }
    void OnFirstFrame() override;
    void OnDeactivate() override { CancelTimer(); }

private:
    void CancelTimer();

    std::function<void()> abortSaveEvent;
};

} // namespace Morvale::Halcyn::Game
