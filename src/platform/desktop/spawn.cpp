/*
 * Starts another program as a child process and leaves a detached thread behind to collect its
 * exit status.
 */
#include "platform/desktop/spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Platform::Desktop {

bool Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // Without this wait a finished child would stay a zombie for as long as this process runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Platform::Desktop
