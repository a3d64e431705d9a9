#pragma once

#include "engine/assets/asset_node.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Two columns, jobs and names, that scroll down and up by themselves until the player takes over.
class Credits final : public UI::FloatingPanel {
public:
    enum class EJob {
        ProjectManagement,
        GameDesign,
        MarketingDevelopment,
        Composition,
        UIAnd3DDesign,
        ConceptArtist,
        Development,
        SoundDesign,
        LeadDevelopment,
        Tester,
        Additional3DArtist,
        ThirdParty,
    };

    struct Job {
        EJob job{};
        std::string jobKey;
        int order = 0;
        std::vector<std::string> names; ///< one a line; a localization key stands for its text

        static Job Read(const AssetNode& node);
    };

    std::vector<Job> people;
    Ref<RichText> jobText, nameText;
    Ref<ScrollView> scrollRect;
    float timerPerLine = 0;       ///< seconds
    Ref<Object> scrollAutoButton; ///< shown while the list scrolls by itself
    float backToAutoTime = 0;     ///< seconds of waiting: at first, at each end, and after the last manual scroll
    std::string royaltyKey;       ///< a second line under the job `Additional3DArtist`

    /// The people and the timings.
    void Load(const AssetNode& asset);

    /// Between automatic and manual scrolling.
    void OnSwitchMode();
    void OnScroll();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnStateEnter() override;
    void OnStateExit() override;

    void BuildTexts();
    void WaitForAutoScroll();
    void CancelAutoScroll();
    void TurnAtTheEnds();

    std::vector<Job> sortedPeople;
    std::function<void()> abortAutoScroll;
    float timeToScroll = 0; ///< seconds of one pass
    float scrollTimer = 0;
    bool isInvert = false; ///< going up
    bool isManual = false;
    bool isStarted = false;
};

} // namespace Morvale::Halcyn::Menus
