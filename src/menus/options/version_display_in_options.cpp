/*
 * Writes the bundle's version on the first frame and adds the product's version if they differ:
 * 1.2 and 1.3 give "Version: 1.2 (1.3)".
 */
#include "menus/options/version_display_in_options.h"

#include "engine/canvas/rich_text.h"
#include "framework/product.h"

namespace Morvale::Halcyn::Menus {

void VersionDisplayInOptions::OnFirstFrame() {
    const std::string& bundleVersion = playerSettings->BundleVersion();
    versionText->SetText(bundleVersion == Product::version
                             ? fmt::format("Version: {}", bundleVersion)
                             : fmt::format("Version: {} ({})", bundleVersion, Product::version));
}

} // namespace Morvale::Halcyn::Menus
