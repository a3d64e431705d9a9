#pragma once

#include "online/network/high_level/network_request.h"

namespace MorvaleTools::Network {

/// What `GetData` brings, in the server's texts.
struct ServerContent {
    std::string saveContent;
    std::string gifts;
    std::string forcedData;
};

using ContentCallback = std::function<void(const ServerContent&)>;

/// An entry of `Parameters`, with the type of its value.
template <class T>
struct ParameterKey {
    const char* name;

    std::pair<std::string, std::any> With(T value) const { return {name, std::move(value)}; }

    /// False or empty when the entry is absent.
    T From(const Parameters& parameters) const {
        const std::any* value = parameters.Find(name);
        return value ? std::any_cast<T>(*value) : T();
    }
};

/// How the requests of the connection process hand its continuation to one another.
namespace Keys {
inline constexpr ParameterKey<Action> failCallback{"failCallback"};
inline constexpr ParameterKey<Action> endProcessAction{"endProcessAction"};
inline constexpr ParameterKey<bool> endOfConnectionProcess{"endOfConnectionProcess"};
inline constexpr ParameterKey<bool> willMakeSendData{"willMakeSendData"};
inline constexpr ParameterKey<bool> willMakeGetData{"willMakeGetData"};
inline constexpr ParameterKey<ContentCallback> whatToDoWithContentCallback{"whatToDoWithContentCallback"};
} // namespace Keys

/// A request that needs authentication and lacks it goes out at the end of a visible connection process, and is
/// dropped when that is given up.
class NetworkRequestMiddleLevel : public NetworkRequestHighLevel {
protected:
    void MakeRequest(Fields postParams, Parameters successParameters, Parameters failParameters) override;
};

/// A request whose failure gives the connection up.
class ConnectionProcessRequestMiddleLevel : public NetworkRequestMiddleLevel {
public:
    void OnFail(const Parameters& parameters) override;
};

} // namespace MorvaleTools::Network
