/*
 * Holds the requests in a global queue and one slot for the request on the screen, both of which
 * outlast any single box. `ShowDialog`, `OnClose` and `SetDialogBox` all lead to `TryShowDialog`,
 * which moves the oldest request into the slot when it is free and a box exists. The box calls
 * `OnClose` to free the slot.
 */
#include "ui/dialogs/new_dialog_boxes.h"

#include "ui/dialogs/new_dialog_box.h"

#include <deque>

namespace Morvale::Halcyn::UI {

namespace {

struct Dialogs {
    // Raised before use, so the first id is 0 and no request shares the -1 that stands for an
    // empty slot.
    int DialogBoxIDTracker = -1;
    std::optional<NewDialogBoxes::DialogBoxCustom> inDialogBox; ///< kept whole, for the next scene's box
    std::deque<NewDialogBoxes::DialogBoxCustom> queueDialogBox;
    Ref<NewDialogBox> dialogBox;
};

} // namespace

NewDialogBoxes::Action NewDialogBoxes::ShowDialog(std::string keyText, DialogType type, Action onOK, Action onCancel,
                                                  bool closeOnYes, bool closeOnNo,
                                                  std::vector<std::string> forcedArgs) {
    auto& dialogs = Global<Dialogs>();
    const int id = ++dialogs.DialogBoxIDTracker;
    dialogs.queueDialogBox.push_back({std::move(keyText), type, std::move(onOK), std::move(onCancel), closeOnYes,
                                      closeOnNo, std::move(forcedArgs), id});
    TryShowDialog();
    return [id] { CloseDialog(id); };
}

void NewDialogBoxes::TryShowDialog() {
    auto& dialogs = Global<Dialogs>();
    if (dialogs.inDialogBox || dialogs.queueDialogBox.empty() || !dialogs.dialogBox)
        return;
    dialogs.inDialogBox = std::move(dialogs.queueDialogBox.front());
    dialogs.queueDialogBox.pop_front();
    dialogs.dialogBox->Show(*dialogs.inDialogBox);
}

void NewDialogBoxes::CloseDialog(int id) {
    auto& dialogs = Global<Dialogs>();
    // The id of a request that has already closed matches nothing in the queue, so calling its
    // closer again does no harm. A request left in the slot without a box is dropped directly, and
    // the next box will not bring it back.
    if (id != CurrentID())
        std::erase_if(dialogs.queueDialogBox, [id](const DialogBoxCustom& request) { return request.id == id; });
    else if (dialogs.dialogBox)
        dialogs.dialogBox->Close();
    else
        OnClose();
}

void NewDialogBoxes::OnClose() {
    // The slot must be emptied first, because `TryShowDialog` returns at once while it is filled.
    Global<Dialogs>().inDialogBox.reset();
    TryShowDialog();
}

void NewDialogBoxes::SetDialogBox(NewDialogBox& box) {
    auto& dialogs = Global<Dialogs>();
    // The old box is only deactivated: its `Close` would end the request that the new box is to
    // take over.
    if (dialogs.dialogBox)
        dialogs.dialogBox->GetObject().SetActive(false);
    dialogs.dialogBox = box;
    if (dialogs.inDialogBox)
        box.Show(*dialogs.inDialogBox);
    else
        TryShowDialog();
}

int NewDialogBoxes::CurrentID() {
    const auto& shown = Global<Dialogs>().inDialogBox;
    return shown ? shown->id : -1;
}

} // namespace Morvale::Halcyn::UI
