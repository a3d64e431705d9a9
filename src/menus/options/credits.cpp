/*
 * Reads jobs and names from an asset, lays them out as two parallel text columns and scrolls them.
 * `Load` fills `people`, `OnWake` sorts a copy, and entering the state rebuilds the texts and
 * returns to the top. `OnFrame` then derives the position from `scrollTimer`. `abortAutoScroll` is
 * both the handle of a pending wait and the pause flag: while it is set, the list does not move by
 * itself.
 */
#include "menus/options/credits.h"

#include "engine/canvas/rich_text.h"
#include "engine/canvas/scroll_view.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"

namespace Morvale::Halcyn::Menus {

Credits::Job Credits::Job::Read(const AssetNode& node) {
    using enum EJob;
    const auto job = node["job"].OneOf<EJob>({{"ProjectManagement", ProjectManagement},
                                              {"GameDesign", GameDesign},
                                              {"MarketingDevelopment", MarketingDevelopment},
                                              {"Composition", Composition},
                                              {"UIAnd3DDesign", UIAnd3DDesign},
                                              {"ConceptArtist", ConceptArtist},
                                              {"Development", Development},
                                              {"SoundDesign", SoundDesign},
                                              {"LeadDevelopment", LeadDevelopment},
                                              {"Tester", Tester},
                                              {"Additional3DArtist", Additional3DArtist},
                                              {"ThirdParty", ThirdParty}});
    auto names = node.Get<std::vector<std::string>>("names");
    node.Require(!names.empty(), "a job needs a name");
    return {job, node.Get<std::string>("jobKey"), node.Get<int>("order"), std::move(names)};
}

void Credits::Load(const AssetNode& asset) {
    people = asset.Get<std::vector<Job>>("people");
    // With n jobs, each number from 0 to n - 1 must occur once: 2, 0, 1 passes, while 1, 2, 3
    // fails for lack of a 0.
    for (int order = 0; order < std::ssize(people); ++order)
        asset["people"].Require(std::ranges::count(people, order, &Job::order) == 1, "each order must be used once");
    timerPerLine = asset["timerPerLine"].Positive();
    backToAutoTime = asset["backToAutoTime"].Positive();
    royaltyKey = asset.Get<std::string>("royaltyKey");
}

void Credits::OnWake() {
    sortedPeople = people;
    std::ranges::sort(sortedPeople, {}, &Job::order);
}

void Credits::OnFirstFrame() {
    // Both columns take the smaller size, or a job's title would drift away from its names further
    // down.
    const float size = std::min(jobText->fontSize, nameText->fontSize);
    for (const auto& column : {jobText, nameText}) {
        column->fontSize = size;
        column->minFontSize = 0;
    }
}

void Credits::OnStateEnter() {
    FloatingPanel::OnStateEnter();
    isStarted = false;
    isManual = true;
    TimeEvent(
        *this, [this] { isStarted = true; }, backToAutoTime);
    // Flips the `isManual` set above, so the panel starts in automatic mode.
    OnSwitchMode();
    BuildTexts();
    // The new texts change the content's height, so the layout is renewed before the list is put
    // at its top.
    RectOf(GetObject()).Relayout();
    scrollRect->SetNormalizedPosition({0, 1});
    scrollTimer = 0;
}

void Credits::OnStateExit() {
    FloatingPanel::OnStateExit();
    CancelAutoScroll();
}

void Credits::BuildTexts() {
    std::string jobString, nameString;
    for (const Job& entry : sortedPeople) {
        // The royalty line takes the place of the blank one that follows other jobs.
        jobString += Localize(entry.jobKey) + '\n';
        if (entry.job == EJob::Additional3DArtist)
            jobString += Localize(royaltyKey);
        // Both columns need equally many line breaks for a job. With two names, the title's break
        // and 2 here make 3, as do two names and a blank line there. The royalty text brings no
        // break of its own.
        jobString.append(entry.names.size(), '\n');
        for (const std::string& name : entry.names)
            nameString += (LocalizationManager::HasKey(name) ? Localize(name) : name) + '\n';
        nameString += '\n';
    }
    // Two jobs with three names in all give 3 + 2 breaks, and each job counts once more: 7 lines,
    // or 3.5 seconds at 0.5 a line.
    const auto lines = std::ranges::count(nameString, '\n') + std::ssize(sortedPeople);
    timeToScroll = timerPerLine * static_cast<float>(lines);
    jobText->SetText(jobString);
    nameText->SetText(nameString);
}

// Also runs when the wait after manual scrolling ends, which is how the list returns to automatic
// mode.
void Credits::OnSwitchMode() {
    isManual = !isManual;
    CancelAutoScroll();
    if (isManual) {
        WaitForAutoScroll();
    } else {
        isInvert = false;
        // Goes on from where the player left the list: at height 0.75 of a 40-second pass, the
        // timer starts at 10 seconds.
        scrollTimer = (1 - scrollRect->NormalizedPosition().y) * timeToScroll;
    }
    scrollAutoButton->SetActive(!isManual);
}

void Credits::OnScroll() {
    if (isManual)
        WaitForAutoScroll();
}

// The earlier wait is dropped first, so each manual scroll starts the full time anew.
void Credits::WaitForAutoScroll() {
    CancelAutoScroll();
    abortAutoScroll = AbortableTimeEvent(*this, &Credits::OnSwitchMode, backToAutoTime);
}

void Credits::CancelAutoScroll() {
    if (const auto abort = std::exchange(abortAutoScroll, {}))
        abort();
}

void Credits::OnFrame() {
    if (!isStarted || isManual || abortAutoScroll)
        return;
    scrollTimer += Time::Delta();
    const float progress = Clamp01(scrollTimer / timeToScroll);
    scrollRect->SetNormalizedPosition(Orientation::Vertical, isInvert ? progress : 1 - progress);
    if (progress >= 1)
        TurnAtTheEnds();
}

void Credits::TurnAtTheEnds() {
    // Flipping the direction along with the timer avoids a jump: at the bottom, 1 - 1 going down
    // and 0 going up are the same position.
    isInvert = !isInvert;
    scrollTimer = 0;
    // Clearing the handle is all the callback has to do, since `OnFrame` moves on once it is
    // empty.
    abortAutoScroll = AbortableTimeEvent(
        *this, [this] { abortAutoScroll = {}; }, backToAutoTime);
}

} // namespace Morvale::Halcyn::Menus
