#pragma once

#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class HalcynFloatingPanel;

/// The box in which one scene shows the requests of `NewDialogBoxes`. Shortcuts on its buttons have Return and a
/// controller's A dismiss a message, and the back key answer a question with "No".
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

private:
    /// By value: closing replaces `shown`.
    void Answer(NewDialogBoxes::Action action, bool close);

    NewDialogBoxes::DialogBoxCustom shown;
};

} // namespace Morvale::Halcyn::UI
