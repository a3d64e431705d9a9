#pragma once

#include "framework/singleton.h"

namespace Morvale::Halcyn::UI {

class NewDialogBox;

enum class DialogType {
    OK,
    YES_NO,
    WAITING, ///< no button: only its caller closes it
};

/// The queue of message boxes. They show one at a time, oldest first, in the box of the current scene. Requests wait
/// while there is no box, and a new box takes over the one that was on the screen.
class NewDialogBoxes final : public Singleton<NewDialogBoxes> {
public:
    using Action = std::function<void()>;

    struct DialogBoxCustom {
        std::string text; ///< a localization key
        DialogType type = DialogType::OK;
        Action onOK{}, onCancel{};
        bool closeOnYes = true, closeOnNo = true;
        std::vector<std::string> forcedArgs{};
        int id = -1;
    };

    /// Returns what closes this request, shown or waiting. The two actions may run in a later scene: let them capture
    /// a `Ref`, never a bare `this`.
    static Action ShowDialog(std::string keyText, DialogType type = DialogType::OK, Action onOK = {},
                             Action onCancel = {}, bool closeOnYes = true, bool closeOnNo = true,
                             std::vector<std::string> forcedArgs = {});
    static void TryShowDialog();
    static void CloseDialog(int id);
    /// For the box to call.
    static void OnClose();
    static void SetDialogBox(NewDialogBox& box);

    /// Of the request on the screen; -1 when there is none.
    static int CurrentID();
};

} // namespace Morvale::Halcyn::UI
