/*
 * Lets the player edit the stored nickname in a text field. Each change goes through OnEdit, which
 * corrects the text and marks the edit as running; Rename ends it and either stores the name or
 * puts the old one back.
 */
#include "menus/widgets/ui_rename_player.h"

#include "data/all_stats.h"
#include "engine/canvas/text_field.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Menus {

// The local struct is a type of its own, so this signal is not shared with other users of a plain
// Signal<>.
Signal<>& UI_RenamePlayer::OnChangeNickName() {
    struct NickNameChanged : Signal<> {};
    return Global<NickNameChanged>();
}

void UI_RenamePlayer::OnFirstFrame() {
    inputField->characterLimit = StringUtils::CHAR_LIMIT;
}

void UI_RenamePlayer::ShowSavedName() {
    inputField->SetTextSilently(AllStats::Global().PlayerName.Value());
}

void UI_RenamePlayer::OnEdit(const std::string& text) {
    OnRename = true;
    // An empty field is left alone so that the player can clear it and type anew; Rename restores
    // the name if it stays empty.
    if (text.empty())
        return;
    if (const std::string valid = StringUtils::ValidateNickname(text); valid != text)
        inputField->SetTextSilently(valid);
}

void UI_RenamePlayer::Rename(const std::string& text) {
    OnRename = false;
    GlobalStats& profile = AllStats::Global();
    if (text.empty()) {
        inputField->SetTextSilently(StringUtils::ValidateNickname(profile.PlayerName.Value()));
    } else if (!profile.CanChangeNickName) {
        ShowSavedName();
    } else if (text != profile.PlayerName.Value()) {
        // Stored before the signal, so that a listener reading the profile finds the new name.
        profile.ChangePlayerNickname(text);
        OnChangeNickName()();
    }
}

} // namespace Morvale::Halcyn::Menus
