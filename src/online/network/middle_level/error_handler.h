/*
 * Adds a second table of messages to those of the high level. Client code picks a message by enum
 * value, while a code sent by the server is tried against the high level's handler first and
 * against this table only if that one doesn't know it.
 */
#pragma once

#include "online/network/high_level/error_handler.h"

namespace MorvaleTools::Network {

class NetworkErrorHandlerMiddleLevel : public NetworkErrorHandlerHighLevel {
public:
    enum class eMiddleLevelError {
        SaveNotReadableAndPlayerOffline,
        DatabaseConnexion,
        RequestMissingParameters,
        ResponseWrongFormat,
        ServerDown,
        NoInternet,
    };

    static void DisplayError(eMiddleLevelError error, bool logWarning) {
        Instance().DisplayErrorFromKey(middleLevelErrors.at(static_cast<std::size_t>(error)).key, logWarning);
    }

    bool DisplayError(std::string_view errorCode) override {
        return NetworkErrorHandlerHighLevel::DisplayError(errorCode) || DisplayIfListed(errorCode, middleLevelErrors);
    }

private:
    // Rows follow the order of `eMiddleLevelError`, whose value is the index: `ServerDown` is 4
    // and takes the fifth row.
    static constexpr std::array<ErrorMessage, 6> middleLevelErrors{{
        {"NETWORK_ERROR_CLIENT_SAVENOTREADABLEANDPLAYEROFFLINE"},
        {"NETWORK_ERROR_SERVER_DATABASECONNEXION", "Connexion"},
        {"NETWORK_ERROR_CLIENT_REQUESTMISSINGPARAMETERS", "1"},
        {"NETWORK_ERROR_SERVER_RESPONSEWRONGFORMAT", "Response"},
        {"NETWORK_ERROR_SERVER_SERVERDOWN"},
        {"NETWORK_ERROR_CLIENT_NOINTERNET"},
    }};
};

} // namespace MorvaleTools::Network
