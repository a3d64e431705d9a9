/*
 * Holds the build's version numbers, which can be set until the component wakes, and logs two of
 * them at its first frame.
 */
#include "framework/utils/runtime_player_settings.h"

namespace Morvale::Halcyn::Framework {

void RuntimePlayerSettings::UpdateValues(std::string version, int androidVersionCode, std::string iosNumber) {
    // OnWake sets the flag and nothing clears it, so a later call leaves all three values as they
    // were.
    if (playing) {
        Log::Error("Should not happen during playing mode");
        return;
    }
    bundleVersion = std::move(version);
    androidBundleVersionCode = androidVersionCode;
    iosBuildNumber = std::move(iosNumber);
}

void RuntimePlayerSettings::OnFirstFrame() {
    const Platform::DeviceInfo& device = Services().device;
    Log::Message("{} Version : {}, B, Model : {}", device.platform, bundleVersion, device.model);
    Log::Message("Android Bundle Version code : {}", androidBundleVersionCode);
}

} // namespace Morvale::Halcyn::Framework
