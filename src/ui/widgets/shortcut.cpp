#include "ui/widgets/shortcut.h"

#include "engine/canvas/inspection.h"

namespace Morvale::Halcyn::UI {

void Shortcut::OnFrame() {
    if (!Input::Pressed(key) && !Input::Pressed(padButton))
        quietFor += Time::UnscaledDelta();
    else if (std::exchange(quietFor, 0) >= quietTime && Inspection::ClickPoint(GetObject()))
        onPressed();
}

} // namespace Morvale::Halcyn::UI
