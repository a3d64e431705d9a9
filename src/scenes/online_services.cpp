/*
 * Assembles the game-server client on one "Network" object, then the error reporter, analytics,
 * social, notification and advert objects beside it. The client's handlers are components of that
 * object, while its requests sit on children of "Requests", which the manager receives as their
 * parent. Addresses and switches are read from `Settings::Current()`, the version from `Product`.
 * Two objects are found through `FindInScenes` instead of being built here, the
 * `RuntimePlayerSettings` and the `NotificationsMediator`, so the framework services have to be in
 * place first.
 */
#include "scenes/online_services.h"

#include "framework/product.h"
#include "framework/settings.h"
#include "framework/utils/runtime_player_settings.h"
#include "online/ads/ads_player.h"
#include "online/ads/advert_card.h"
#include "online/analytics/analytics_tracker.h"
#include "online/analytics/halcyn_social_manager.h"
#include "online/network/halcyn_level/connect_requests.h"
#include "online/network/halcyn_level/gift_handler.h"
#include "online/network/halcyn_level/handlers.h"
#include "online/network/halcyn_level/leaderboard_request.h"
#include "online/network/halcyn_level/network_manager.h"
#include "online/network/halcyn_level/request_maker.h"
#include "online/network/halcyn_level/save_handler.h"
#include "online/network/halcyn_level/save_requests.h"
#include "online/notifications/notification_manager.h"
#include "online/reporting/bug_reporter_halcyn.h"
#include "scenes/theme/theme.h"

#include <fmt/ranges.h>

namespace Morvale::Halcyn::Scenes {
namespace {

using namespace Online;

// Folds two flags of the request data into one choice: `Plain` sets neither, `Enciphered` sets
// `encrypt`, and `Authenticated` sets both. A request that needs authentication but goes out
// unenciphered therefore cannot be expressed.
enum class Access {
    Plain,
    Enciphered,    ///< and part of the connection process, so not waiting for it
    Authenticated, ///< enciphered too
};

/// A request's path on the server is its name.
template <class Request>
Request& AddRequest(Object& requests, eRequest value, const std::string& name, Access access,
                    eErrorDisplayer errorDisplayer = eErrorDisplayer::None) {
    // Each request has a child object to itself: "GetNow" gives the object "GetNowRequest", while
    // the request's name and url both stay "GetNow". Renaming a request here thus changes the path
    // that it asks for.
    auto& request = requests.AddChild(name + "Request").Add<Request>();
    request.requestData = {.name = name,
                           .requestEnum = value,
                           .url = name,
                           .encrypt = access != Access::Plain,
                           .needsToBeAuthenticated = access == Access::Authenticated,
                           .errorDisplayer = errorDisplayer};
    return request;
}

/// These show no error of the request maker's: the process has dialogs of its own.
void AddConnectionRequests(Object& requests, NetworkGiftHandlerHalcynLevel& gifts) {
    using enum eRequest;
    // Both requests that open the connection are kept in variables, since they need more than the
    // common data: one shared address for the internet check and, for the second, the player's
    // runtime settings.
    auto& preconnect = AddRequest<PreconnectRequestHalcynLevel>(requests, Preconnect, "Preconnect", Access::Plain);
    auto& connect = AddRequest<ConnectRequestHalcynLevel>(requests, Connect, "Connect", Access::Enciphered);
    preconnect.internetCheckAddress = connect.internetCheckAddress = Settings::Current().internetCheckAddress;
    connect.runtimePlayerSettings = FindInScenes<RuntimePlayerSettings>();

    AddRequest<GetDataRequestHalcynLevel>(requests, GetData, "GetData", Access::Enciphered);
    AddRequest<SendDataRequestHalcynLevel>(requests, SendData, "SendData", Access::Enciphered);
    // The gift handler starts this request itself through the reference stored here, which is why
    // it is passed in and must have been added before the requests.
    gifts.getForcedDataRequest =
        AddRequest<GetForcedDataRequestHalcynLevel>(requests, GetForcedData, "GetForcedData", Access::Enciphered);
}

// The first three go out plain and leave the error displayer at its default of `None`. The other
// three need an authenticated player and name a displayer, so a failure of theirs can be shown.
void AddGameRequests(Object& requests) {
    using enum eRequest;
    AddRequest<GetNowRequestMiddleLevel>(requests, GetNow, "GetNow", Access::Plain);
    AddRequest<GetLeaderboardRequestHalcynLevel>(requests, GetLeaderboard, "GetLeaderboard", Access::Plain);
    AddRequest<ReportBugRequestHalcynLevel>(requests, ReportBug, "ReportBug", Access::Plain);
    AddRequest<TestRequestHalcynLevel>(requests, Test, "Test", Access::Authenticated, eErrorDisplayer::Default);
    AddRequest<SendRunDataRequestHalcynLevel>(requests, SendGameResults, "SendGameResults", Access::Authenticated,
                                              eErrorDisplayer::Specific);
    AddRequest<ChangeNicknameRequestHalcynLevel>(requests, ChangeNickname, "ChangeNickname", Access::Authenticated,
                                                 eErrorDisplayer::Specific);
}

void BuildNetwork(Scene& scene) {
    Object& network = scene.AddObject("Network");
    network.Add<NetworkRequestMakerHalcynLevel>().requestURL = Settings::Current().serverAddress;
    network.Add<NetworkErrorHandlerHalcynLevel>();
    network.Add<NetworkTimeHandlerHalcynLevel>();
    network.Add<NetworkKeyValueHandlerHalcynLevel>();
    network.Add<NetworkSocialHandlerHalcynLevel>();
    network.Add<NetworkSaveHandlerHalcynLevel>();
    // Kept for `AddConnectionRequests`, which writes the forced-data request into it.
    auto& gifts = network.Add<NetworkGiftHandlerHalcynLevel>();

    Object& requests = network.AddChild("Requests");
    AddConnectionRequests(requests, gifts);
    AddGameRequests(requests);

    // Added after the handlers and the requests, so the parent that it is given already holds all
    // of its children.
    auto& manager = network.Add<NetworkManagerHalcynLevel>();
    manager.parentRequests = requests;
    // Joins version and build number with a dot: version 1.4 and build 37 would give "1.4.37".
    manager.localVersion = fmt::format("{}.{}", Product::version, Product::buildNumber);
}

// The `AdvertCard` component sits on the screen object and the visible card is a child of it. The
// component can therefore hide and show the card without switching off its own object.
AdvertCard& BuildAdvertCard(Scene& scene) {
    using namespace Theme;
    constexpr float dialSize = 110;

    Object& screen = Screen(scene, "AdvertCanvas", Layer::Advert);
    auto& player = screen.Add<AdvertCard>();
    auto& card = Overlay(screen, "Advert", 1);
    auto& body = Hug(Column(card, "AdvertBody", Space::l).Pin(Anchor::center, {}, {}));
    Emblem(body, "AdvertEmblem", "advert", 140);
    Label(body, "ADVERT_TITLE", Type::title.Glowing());
    Label(body, "ADVERT_TEXT", Type::body.In(Palette::muted).Wrapped(false));

    auto& dial = AddRect(body, "AdvertCountdown").Sized(Vec2(dialSize));
    Plate(dial, "Track", Shape::ring, Palette::line);
    // The player keeps this ring and the number within it, to show the time that remains. The
    // track beneath is drawn once and not handed over.
    player.timeLeft = Plate(dial, "TimeLeft", Shape::ring, Palette::advert).Filled(FillFrom::Anticlockwise);
    player.secondsLeft = Text(dial, "SecondsLeft", {}, Type::title);
    player.secondsLeft->GetRect().Stretch(Space::m);

    player.card = card.GetObject();
    // Hidden from the start, until an advert is to be shown.
    player.card->SetActive(false);
    return player;
}

} // namespace

void BuildOnlineServices(Scene& scene) {
    // The reporter takes its conditions as one string, so the list is joined with semicolons: two
    // entries "a" and "b" become "a;b".
    scene.AddObject("BugReporter").Add<BugReporterHalcyn>().blackListConditions =
        fmt::to_string(fmt::join(Settings::Current().errorReportBlackList, ";"));
    BuildNetwork(scene);
    scene.AddObject("AnalyticsTracker").Add<AnalyticsTracker>().devModeToogle = Settings::Current().developerTools;
    scene.AddObject("HalcynSocialManager").Add<HalcynSocialManager>();
    // The result of the lookup is dereferenced at once, so a mediator must exist in a scene by
    // now.
    scene.AddObject("NotificationManager").Add<NotificationManager>().Serve(*FindInScenes<NotificationsMediator>());

    // An adverts service that was set earlier is kept, and the card is not built at all in that
    // case. Otherwise the card becomes the service, before the `AdsPlayer` is added.
    if (!Services().adverts)
        Services().adverts = BuildAdvertCard(scene).AsService();
    scene.AddObject("AdsPlayer").Add<AdsPlayer>().gameId = Product::identifier;
}

} // namespace Morvale::Halcyn::Scenes
