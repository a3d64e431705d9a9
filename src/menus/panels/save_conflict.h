#pragma once

#include "engine/canvas/text_format.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Data {
class SaveData;
}

namespace Morvale::Halcyn::Menus {

/// One of the two profiles of a save conflict.
class UI_SaveOption final : public CanvasElement {
public:
    struct TextStyle {
        FontMaterial fontMaterial;
        Color fontColor;
    };

    Ref<LocalizedText> titleText, saveText, levelText, playTimeText, selectText;
    TextStyle normalTextStyle, selectedTextStyle; ///< of `selectText`
    std::string saveTitleKey, saveKey, levelKey, playTimeKey;
    std::string daysSeparatorKey, hoursSeparatorKey, minutesSeparatorKey;

    void SetData(const SaveData& save);
    void UpdateStyle(bool isSelected);
};

/// Has the player choose between the profile of this device and the server's: one tap selects, a second confirms.
class SaveConflict final : public UI::FloatingPanel {
public:
    std::array<Ref<UI_SaveOption>, 2> saveOptions; ///< the local one first
    Ref<Image> selectedImage;

    /// For the next opening.
    static void SetData(const SaveData& local, const SaveData& remote);
    /// A conflict has been raised and not answered yet.
    static bool Pending();

    void PlaceSelectedImage(bool local);
    /// Only a choice closes it.
    void TryClose() override {}

    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void Exit(bool local);
    void ShowSelection();

    bool isActive = false; ///< an entry is selected
    bool localActive = false;
};

} // namespace Morvale::Halcyn::Menus
