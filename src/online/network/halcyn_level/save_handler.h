#pragma once

#include "online/network/middle_level/save_handler.h"

namespace Morvale::Halcyn::Online {

/// Puts a conflict to the player through `OnSaveConflict`, and hears the answer in `OnSelecteSave`.
class NetworkSaveHandlerHalcynLevel final : public NetworkSaveHandlerMiddleLevel {
public:
    void OnFirstFrame() override;

private:
    bool LocalDataAreNew() const override;
    bool LocalDataWereUnreadeable() const override;
    bool MayReplaceLocalData() const override;
    bool KeepLocalDataAside() override;
    void MarkDataAsReadable() override;
    std::string LocalFingerprint() const override;
    void DisplaySaveChoice(const ServerContent& content, SaveChosen onSaveChosen) override;

    void ChooseSave(bool keepLocal);

    // Of the conflict that waits for its answer.
    ServerContent currentContent;
    SaveChosen CurrentOnSaveChosen;
};

} // namespace Morvale::Halcyn::Online
