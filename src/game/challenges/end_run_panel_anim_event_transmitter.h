#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class EndRunState;

/// Hands the events of the animator on its object to the popup's steps of the same names.
class EndRunPanelAnimEventTransmitter final : public Component {
public:
    Ref<EndRunState> popup;

    void OnWake() override;
};

} // namespace Morvale::Halcyn::Game
