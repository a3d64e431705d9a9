#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Data {
struct CompletedChallenge;
}

namespace Morvale::Halcyn::Game {

class ChallengeObjectiveObject;
struct ChallengeInitializer;

/// One line for each objective of the current challenge, or of a challenge of the run's recap.
class UIChallengeObjectiveList final : public Component {
public:
    Template objectiveTemplate;          ///< has a `ChallengeObjectiveObject`
    float fontSize = 20;                 ///< may be animated
    bool refreshEachTime = false;        ///< on every activation, and not in its first frame
    bool completeAutomatically = false;  ///< a line strikes itself out when its objective is met
    bool followsCurrentChallenge = true; ///< false for a list that only shows what `InitWith` gives it
    Ref<Object> overrideChallengeParent;

    static bool TutorialActive();
    Object& ChallengeParent() const { return overrideChallengeParent ? *overrideChallengeParent : GetObject(); }

    /// Empty while there is no current challenge.
    void UpdateDisplayedChallenge();
    void InitWith(const CompletedChallenge& completedChallenge);
    /// Ignores an index without a line.
    void ForceComplete(int index, bool completed, bool playAnimation);

    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    ChallengeInitializer GetInitializer() const;
    void SetDisplayedChallenge(int count, const std::function<void(ChallengeObjectiveObject&, int)>& make);

    float oldFontSize = -1;
    std::vector<Ref<ChallengeObjectiveObject>> objectives;
};

} // namespace Morvale::Halcyn::Game
