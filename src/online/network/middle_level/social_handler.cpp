/*
 * Signs the player in to the platform and hands the resulting id to the connection process.
 * `AuthenticateSocial` starts an attempt with two timers, one for a second waiting message and one
 * that gives up; the answer or the time-out, whichever comes first, goes through
 * `OnAuthenticated`. A usable id is then adopted, which may mean waiting for a run to end and
 * resetting a save that belongs to another account. Failures end in `Fail`, which gives the
 * connection up.
 */
#include "online/network/middle_level/social_handler.h"

#include "online/network/high_level/error_handler.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/key_value_handler.h"
#include "online/network/middle_level/save_handler.h"
#include "platform/sign_in.h"

namespace MorvaleTools::Network {
namespace {

using namespace UtilsNetwork;

// Scaled seconds.
constexpr float secondMessageDelay = 6;
constexpr float giveUpDelay = 20;

/// The server files every account under it, whatever the platform.
constexpr const char* playerIDPrefix = "android_";

} // namespace

void NetworkSocialHandlerMiddleLevel::OnFirstFrame() {
    // Real sign-in is switched on whatever the earlier value; the error is logged only if it was
    // off.
    if (!std::exchange(realSocialConnection, true))
        Log::Error("Should not have social deactivated in release !! Activating it");
}

void NetworkSocialHandlerMiddleLevel::AuthenticateSocial(bool silentConnection, const Action& onSuccess,
                                                         const Action& onFail) {
    if (!silentConnection)
        DisplayWaiting(GetKeyStringConnexion());
    Log::Message("Starting the wait for the second message, {}", Time::FrameCount());
    secondMessage.Stop();
    secondMessage = StartRoutine(SecondMessageCR());
    // Numbers the attempt so that late events can be told apart: if attempt 3 times out and
    // attempt 4 begins, an answer to 3 finds 4 here and is dropped.
    const int token = currentAuthenticationTimeStamp = ++attempts;

    if (!realSocialConnection) {
        Log::Warning("AUTOSOCIAL CONNECTION ! SHOULD NOT BE ACTIVE IN RELEASE !");
        OnAuthenticated(true, {}, onSuccess, onFail);
        return;
    }
    StartRoutine(GiveUpCR(token));
    Services().signIn->Authenticate([=, self = Ref(*this)](bool success, const std::string& error) {
        if (!self || self->currentAuthenticationTimeStamp != token)
            return;
        Log::Message("CANCELING DISPLAY OF SECOND MESSAGE, {}, success = {}", Time::FrameCount(), LogText(success));
        self->OnAuthenticated(success, error, onSuccess, onFail);
    });
}

Routine NetworkSocialHandlerMiddleLevel::SecondMessageCR() {
    co_await WaitSeconds{secondMessageDelay};
    Log::Message("DISPLAYING SECOND MESSAGE, {}", Time::FrameCount());
    DisplayWaiting(GetKeyStringConnexion() + "_2");
}

Routine NetworkSocialHandlerMiddleLevel::GiveUpCR(int token) {
    co_await WaitSeconds{giveUpDelay};
    if (currentAuthenticationTimeStamp == token)
        OnAuthenticated(false, "timeout custom", {}, {});
}

void NetworkSocialHandlerMiddleLevel::OnAuthenticated(bool success, std::string errorInfo, const Action& onSuccess,
                                                      const Action& onFail) {
    // Zero stands for no attempt pending. Once it is set, the slower of the answer and the
    // time-out no longer matches its token and does nothing.
    currentAuthenticationTimeStamp = 0;
    secondMessage.Stop();
    const Platform::LocalUser user = Services().signIn->User();
    const std::string& id = realSocialConnection ? user.id : customID;
    // The default id is nobody's: every device that never signed in shares it.
    if (success && (id.empty() || id == NetworkManagerMiddleLevel::DEFAULT_ID)) {
        success = false;
        errorInfo += " | Custom: ID null or empty";
        Log::Warning("Id null or empty");
    }
    if (!success) {
        Fail(errorInfo);
        return;
    }

    if (realSocialConnection)
        Log::Message("Signed in to the platform. Name : {}, ID : {}, underage : {}", Masked(user.userName), Masked(id),
                     LogText(user.underage));
    else
        Log::Message("Custom Authentication (DEV only). ID : {}", Masked(id));
    // A platform id of "123" becomes "android_123", while a custom id is used as it stands.
    StartRoutine(AdoptAccountCR(realSocialConnection ? playerIDPrefix + id : id, onSuccess, onFail));
}

Routine NetworkSocialHandlerMiddleLevel::AdoptAccountCR(std::string id, Action onSuccess, Action onFail) {
    if (IDsAreConcordant(id)) {
        SetSocialIdIntoSave(id);
    } else {
        // Resetting the save has to wait until the local profile may be replaced; an id that
        // matches the save goes on at once.
        while (!NetworkSaveHandlerMiddleLevel::Instance().MayReplaceLocalData())
            co_await NextFrame{};
        if (!ReinitSave()) {
            Fail("the profile belongs to another account, and cannot be kept aside");
            co_return;
        }
    }
    socialAuthenticated = true;
    // The id and the sign-in flag are set before the next step of the process is taken, since that
    // step starts from them.
    NetworkManagerMiddleLevel::SetPlayerID(id);
    NetworkKeyValueHandlerMiddleLevel::MarkSignIn();
    NetworkManagerMiddleLevel::DoCheckMorvaleConnectionAndMakeAction(false, onSuccess, onFail);
}

void NetworkSocialHandlerMiddleLevel::Fail(const std::string& errorInfo) {
    // Cleared first because `OnConnectionIgnore` restores the last known id only when the player
    // is not signed in.
    socialAuthenticated = false;
    NetworkSaveHandlerMiddleLevel::Instance().OnConnectionIgnore(true);
    Log::Warning("Failed to authenticate, error : {}", errorInfo);
    NetworkErrorHandlerHighLevel::Instance().DisplayErrorFromKey("NETWORK_ERROR_CLIENT_CONNECTIONSTOREANDROID", true);
}

} // namespace MorvaleTools::Network
