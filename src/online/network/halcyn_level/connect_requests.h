#pragma once

#include "online/network/middle_level/connect_requests.h"

namespace Morvale::Halcyn::Framework {
class RuntimePlayerSettings;
}

namespace Morvale::Halcyn::Online {

enum class eUpdateType { None, Recomanded, Necesary };

/// Takes the server's key, and stops at a server that is unavailable or needs a newer game.
class PreconnectRequestHalcynLevel final : public PreconnectRequestMiddleLevel {
public:
    using Version = std::array<int, 4>;

    static std::optional<Version> ParseVersion(std::string_view text);
    /// Only the last number may lag without an update being necessary.
    static eUpdateType GetUpdateType(const Version& local, const Version& remote);

private:
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
    void CheckVersion(const std::string& version, const Parameters& parameters) override;
    void HandleNonAvailableServer() override;
};

/// Names a new player and, at the end of the process, sends the high scores and the nickname that the server lacks.
class ConnectRequestHalcynLevel final : public ConnectRequestMiddleLevel {
public:
    Ref<RuntimePlayerSettings> runtimePlayerSettings;

private:
    int GetLocalTimeStamp() const override;
    std::optional<Platform::UtcTime> GetLastFileSave() const override;

    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override;
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
};

} // namespace Morvale::Halcyn::Online
