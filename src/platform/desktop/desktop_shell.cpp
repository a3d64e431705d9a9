/*
 * Passes web addresses to the desktop's opener and switches SDL's screen saver control.
 */
#include "platform/desktop/desktop_shell.h"

#include "platform/desktop/spawn.h"
#include "platform/log.h"

#include <SDL.h>

#include <cctype>

namespace Platform::Desktop {

void DesktopShell::OpenAddress(const std::string& address) {
    const bool hasScheme =
        address.find("://") != std::string::npos && std::isalpha(static_cast<unsigned char>(address.front()));
    if (!hasScheme || !Spawn({"xdg-open", address}))
        Log::Warning("Cannot open the address {}", address);
}

void DesktopShell::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace Platform::Desktop
