#pragma once

#include "data/difficulty/difficulty.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/states/state.h"
#include "framework/states/state_manager.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {

/// The real game at its main menu, with a profile that is past the first-time sequence.
class MainMenuTest : public RunTest {
protected:
    MainMenuTest() { settings.clear(); }

    /// `setUp` changes the profile before the menu is built.
    void OpenMenu(const std::function<void()>& setUp = {}) {
        Play("veteran");
        if (setUp)
            setUp();
        Play("until MainMenu\nseconds 1");
    }

    /// Opens the menu on Normal, with nothing left to announce.
    void OpenMenuOnNormal(const std::function<void()>& setUp = {}) {
        OpenMenu([&] {
            Profile().playerLevel[DifficultyLevel::Easy] = 5;
            for (const char* key : {"difficultyMenu_Normal", "difficultyPanelUnlock_Normal"})
                Profile().UnlockedThings.Unlock(key);
            Difficulty::SetCurrent(DifficultyLevel::Normal);
            SilenceBonusPopups();
            if (setUp)
                setUp();
        });
    }

    static void SilenceBonusPopups() {
        for (const BonusType type : {BonusType::Magnet, BonusType::Multiplicator, BonusType::Shield,
                                     BonusType::Slowmotion, BonusType::Shockwave})
            Profile().BonusLevels[type].Upgrade();
    }

    static GlobalStats& Profile() { return AllStats::Global(); }

    static std::string CurrentState() {
        const State& state = *StateManager::ActiveStates().back();
        return ClassName(typeid(state));
    }

    /// The shown texts of the objects at that path.
    static std::vector<std::string> TextsOf(std::string_view path) {
        std::vector<std::string> texts;
        for (Object* object : Inspection::Find(path))
            texts.push_back(object->Get<RichText>().PlainText());
        return texts;
    }
};

} // namespace Morvale::Halcyn::Testing
