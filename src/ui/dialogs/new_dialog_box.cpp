/*
 * Presents one request at a time on behalf of `NewDialogBoxes` and reports back when it is closed.
 * `Show` keeps a copy of the request, and a click passes the matching action from that copy to
 * `Answer`.
 */
#include "ui/dialogs/new_dialog_box.h"

#include "framework/localization/localized_text.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::UI {

void NewDialogBox::Show(const NewDialogBoxes::DialogBoxCustom& request) {
    shown = request;
    GetObject().SetActive(true);
    localizedMessageText->UpdateKey(request.text, request.forcedArgs);
    SetButton(request.type);
}

void NewDialogBox::SetButton(DialogType type) {
    using Style = HalcynFloatingPanel::BottomBarStyle;
    const std::string keyPrefix = "DIALOGBOX_FLOATINGPANEL_";
    HalcynFloatingPanel& panel = *halcynPanel;
    switch (type) {
    case DialogType::OK:
        panel.singleButtonProperties.SetText(keyPrefix + "OK");
        panel.bottomBarStyle = Style::_1button;
        break;
    case DialogType::YES_NO:
        panel.leftButtontitleProperties.SetText(keyPrefix + "YES");
        panel.rightButtontitleProperties.SetText(keyPrefix + "NO");
        panel.bottomBarStyle = Style::_2buttons;
        break;
    case DialogType::WAITING:
        panel.bottomBarStyle = Style::none;
        break;
    }
    if (waitingSign)
        waitingSign->SetActive(type == DialogType::WAITING);
    panel.Refresh();
}

void NewDialogBox::Close() {
    // This must come before `OnClose`, which may call `Show` on this same box for the next
    // request; the other way round, that request would be hidden.
    GetObject().SetActive(false);
    NewDialogBoxes::OnClose();
}

void NewDialogBox::Answer(NewDialogBoxes::Action action, bool close) {
    // When the action runs, the slot is already free or holds the next waiting request, so a
    // dialog that the action opens queues up normally.
    if (close)
        Close();
    if (action)
        action();
}

} // namespace Morvale::Halcyn::UI
