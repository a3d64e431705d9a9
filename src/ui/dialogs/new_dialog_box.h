#pragma once

#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class HalcynFloatingPanel;

/// The box in which one scene shows the requests of `NewDialogBoxes`.
class NewDialogBox final : public Component {
public:
    Ref<HalcynFloatingPanel> halcynPanel;
    Ref<LocalizedText> localizedMessageText;
    Ref<Object> waitingSign; ///< optional: shown with a message that has no button

    void RegisterToSingleton() { NewDialogBoxes::SetDialogBox(*this); }
    void Show(const NewDialogBoxes::DialogBoxCustom& request);
    void SetButton(DialogType type);
    /// The next request takes its place at once.
    void Close();

    void OnClickOk() { Answer(shown.onOK, shown.closeOnYes); }
    void OnClickCancel() { Answer(shown.onCancel, shown.closeOnNo); }

    /// Enter or a controller's button 0 dismisses a plain message, and the back key answers a question with "No". Late,
    /// so that nothing behind it takes the same key.
    void OnLateFrame() override;

private:
    /// By value: closing replaces `shown`.
    void Answer(NewDialogBoxes::Action action, bool close);

    NewDialogBoxes::DialogBoxCustom shown;
    std::int64_t shownFrame = 0; ///< the key that brought it up must not dismiss it
};

} // namespace Morvale::Halcyn::UI
