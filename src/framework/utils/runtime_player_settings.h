#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

/// Which build this is; it says so in the log at its first frame. One lives among the services.
class RuntimePlayerSettings : public Component {
public:
    /// Only while its scene is being built.
    void UpdateValues(std::string version, int androidVersionCode, std::string iosNumber);

    const std::string& BundleVersion() const { return bundleVersion; }
    int AndroidBundleVersionCode() const { return androidBundleVersionCode; }
    const std::string& IosBuildNumber() const { return iosBuildNumber; }

    void OnWake() override { playing = true; }
    void OnFirstFrame() override;

private:
    std::string bundleVersion;
    int androidBundleVersionCode = 0;
    std::string iosBuildNumber;
    bool playing = false;
};

} // namespace Morvale::Halcyn::Framework
