#pragma once

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// What `Connect` has learnt about the two copies of the profile.
struct SaveComparison {
    eDeviceConnectionType connectionType = eDeviceConnectionType::None;
    int serverSaveTimestamp = -1;
    int localSaveTimestamp = -1;
    std::optional<Platform::UtcTime> lastSendData; ///< when the server last received a save
    std::optional<Platform::UtcTime> lastFileSave; ///< when this device last wrote one, by the server's clock
    bool forceServerInfo = false;                  ///< the server holds forced data
    bool localDataAreNew = false;
    bool localDataWereUnreadeable = false;
};

/// Decides which copy of the profile holds, and starts the requests that bring the other into step.
class NetworkSaveHandlerMiddleLevel : public Singleton<NetworkSaveHandlerMiddleLevel> {
public:
    enum class eDataType { None, Correcte, Illisible, Nouvelle };
    enum class SyncAction { GiveUp, Send, GetDataAndReplaceSave, Conflict };

    static eDataType DefineDataType(bool localDataWereUnreadeable, bool localDataAreNew);
    static SyncAction Decide(const SaveComparison& saves);

    /// The last of its requests ends the connection process.
    void HandleSaveSync(const SaveComparison& saves, const Action& onSuccess, const Action& onFail);
    /// Gives the connection process up.
    void OnConnectionIgnore(bool sendEvent);
    /// Has the player choose between the two copies, then sends the chosen one.
    void AskPlayer(const ServerContent& content, const Action& onSuccess, const Action& onFail);

    static void SendData(bool getDataAfterSendData, const Action& endProcessAction, const Action& onFail);
    static void GetData(const ContentCallback& overrideContentCallback, bool sendDataAfterGetData,
                        bool connectionProcess, const Action& endProcessAction, const Action& onFail);
    static void GetForcedData(const Action& endProcessAction, const Action& onFail);

    /// As a new profile is, in all that the player could lose.
    virtual bool LocalDataAreNew() const = 0;
    virtual bool LocalDataWereUnreadeable() const = 0;
    /// False during a run.
    virtual bool MayReplaceLocalData() const = 0;
    /// Keeps a played profile beside the save file; false when that failed.
    virtual bool KeepLocalDataAside() = 0;
    /// Since the synchronisation last uploaded it, or chose to replace it.
    bool LocalDataHaveChanged() const { return LocalFingerprint() != fingerprint; }

protected:
    using SaveChosen = std::function<void(bool keepLocal, const ServerContent&)>;

    virtual void MarkDataAsReadable() = 0;
    /// Differs after any change to the profile but the passing of time.
    virtual std::string LocalFingerprint() const = 0;
    virtual void DisplaySaveChoice(const ServerContent& content, SaveChosen onSaveChosen) = 0;
    virtual void HandleSaveChoice(bool /*local*/, const ServerContent&) {}

private:
    void HandleOfflineSaveSync() const;
    void Send(const Action& onSuccess, const Action& onFail) const;

    bool forceServerInfo = false; ///< of the synchronisation under way
    std::string fingerprint;
};

} // namespace MorvaleTools::Network
