#pragma once

#include "online/network/high_level/network_definition.h"

#include <span>

namespace MorvaleTools::Network {

struct ErrorMessage {
    const char* key;                  ///< of the localized text
    const char* serverCode = nullptr; ///< what follows "@ERROR@:" when the server reports this error
};

/// Turns an error of the client, or the server's code for one, into a dialog.
class NetworkErrorHandlerHighLevel : public Singleton<NetworkErrorHandlerHighLevel> {
public:
    enum class eHighLevelError { Default, RequestTimeout, CannotResolveDestinationHost };

    static const char* KeyOf(eHighLevelError error) { return highLevelErrors.at(static_cast<std::size_t>(error)).key; }

    static void DisplayDefaultError() { DisplayError(eHighLevelError::Default); }
    static void DisplayError(eHighLevelError error) { Instance().DisplayErrorFromKey(KeyOf(error), false); }

    /// False when the server's code is unknown, and nothing was shown.
    virtual bool DisplayError(std::string_view errorCode) { return DisplayIfListed(errorCode, highLevelErrors); }
    /// Its line in the log is a warning or an error, as the flag says.
    virtual void DisplayErrorFromKey(const std::string& errorKey, bool logWarning) = 0;

protected:
    bool DisplayIfListed(std::string_view errorCode, std::span<const ErrorMessage> errors) {
        for (const ErrorMessage& error : errors) {
            if (error.serverCode && errorCode == error.serverCode) {
                DisplayErrorFromKey(error.key, false);
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::array<ErrorMessage, 3> highLevelErrors{{
        {"NETWORK_ERROR_SERVER_DEFAULT", "default"},
        {"NETWORK_ERROR_SERVER_REQUESTTIMEOUT"},
        {"NETWORK_ERROR_CLIENTSERVER_CANNOTRESOLVEDESTINATIONHOST"},
    }};
};

} // namespace MorvaleTools::Network
