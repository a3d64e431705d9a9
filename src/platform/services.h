#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/shell.h"
#include "platform/vibrator.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Adverts;
class Analytics;
class Http;
class Notifications;
class SignIn;
class SocialSdk;

struct DeviceInfo {
    std::string id;       ///< random, and stable for one data folder
    std::string model;    ///< such as "Linux x86_64"
    std::string platform; ///< such as "Linux"
    std::string locale;   ///< such as "fr_FR"
    std::string language; ///< the locale's language by its English name, such as "French"
};

enum class AudioOutput {
    SoundCard, ///< silent when there is none
    OnDemand,  ///< mixed frame by frame into memory
};

/// Everything that one device offers to one running application.
struct Services {
    DeviceInfo device;
    std::uint64_t randomSeed = 0;
    AudioOutput audioOutput = AudioOutput::OnDemand;
    std::vector<std::filesystem::path> assetFolders; ///< searched in order

    std::shared_ptr<Clock> clock;
    std::shared_ptr<Files> files;
    std::shared_ptr<KeyValueStore> store;
    std::shared_ptr<Vibrator> vibrator;
    std::shared_ptr<Shell> shell;

    std::shared_ptr<Http> http;
    std::shared_ptr<SignIn> signIn;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<SocialSdk> socialSdk;
    std::shared_ptr<Adverts> adverts; ///< null where there is no provider: the game then shows a card of its own
};

} // namespace Platform
