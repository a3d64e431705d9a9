#pragma once

#include "data/stats/ordered_map.h"
#include "framework/singleton.h"

#include <any>

namespace MorvaleTools::Network {

using Morvale::Halcyn::Data::OrderedMap;
using Morvale::Halcyn::Framework::Singleton;

inline namespace NetworkDefinitionHighLevel {

enum class eRequest {
    Test,
    Preconnect,
    Connect,
    GetData,
    SendData,
    GetForcedData,
    GetNow,
    GetLeaderboard,
    SendGameResults,
    ReportBug = 12,
    SendRegistrationID, ///< reserved: no component sends it
    ChangeNickname,
};

enum class eErrorDisplayer {
    None,
    Default,
    Specific, ///< the dialog of the server's error code
};

/// What the server says of this device.
enum class eDeviceConnectionType { None, First, Usual, NewDevice };

} // namespace NetworkDefinitionHighLevel

struct RequestData {
    std::string name; ///< for the log
    eRequest requestEnum = eRequest::Test;
    std::string url; ///< travels inside the request's JSON; every request is posted to the same address
    bool encrypt = false;
    bool canTimeout = true;
    bool needsToBeAuthenticated = true;
    eErrorDisplayer errorDisplayer = eErrorDisplayer::None;
};

using Action = std::function<void()>;

template <class Value>
struct Dictionary : OrderedMap<std::string, Value> {
    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<std::string, Value>> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }
};

/// The fields of a request, or of its answer, in the order of their JSON.
using Fields = Dictionary<std::string>;

/// What a request hands back to its own success or failure step: how an exchange of several requests goes on.
using Parameters = Dictionary<std::any>;

} // namespace MorvaleTools::Network

namespace Morvale::Halcyn::Online {
using namespace MorvaleTools::Network;
}
