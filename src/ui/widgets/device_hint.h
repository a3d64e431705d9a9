#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::UI {

/// Shows one of two objects: the controller's while one is connected, and the keyboard's otherwise.
class DeviceHint final : public Component {
public:
    DeviceHint(Object& forKeyboard, Object& forController);

    Ref<Object> keyHint;
    Ref<Object> padHint;

    void OnActivate() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
};

} // namespace Morvale::Halcyn::UI
