#pragma once

#include "support/run_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {

/// The real menus, for a player who is past the tutorial.
class SpendingTest : public RunTest {
protected:
    void SetUp() override { Play("veteran"); }
    void TearDown() override { Play("expect /errors 0"); }

    static GlobalStats& Profile() { return AllStats::Global(); }
    static int Coins() { return Profile().SoftCurrency; }
    static int Crystals() { return Profile().HardCurrency; }

    /// Clicks that button of the main screen.
    void Open(std::string_view button) {
        Play(fmt::format("until MainMenu\nseconds 1.5\nclick {}\nseconds 1", button));
    }

    /// The object of that name; "A/B" is a "B" below an "A".
    static Object& Named(std::string_view path) {
        Ref<Object> found = SceneManager::Instance().Active().Root();
        for (const auto name : std::views::split(path, '/'))
            found = found->FindDescendant(std::string_view(name.begin(), name.end()));
        return *found;
    }
};

} // namespace Morvale::Halcyn::Testing
