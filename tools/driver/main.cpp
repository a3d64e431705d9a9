/*
 * Runs the driver as a console program that takes one command per line, from a script or from
 * standard input. Answers go to standard output as one line of JSON each, while the log and
 * failures of the program itself go to standard error. A script ends at its first failed line, but
 * standard input is read to its end whatever fails.
 */
#include "app/settings_file.h"
#include "driver/commands.h"
#include "engine/assets/asset_node.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/window.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace Morvale::Halcyn::Drive {
namespace {

/// Prints the line's answer, if it has one, and tells whether it went well.
bool Answer(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = driver.Execute(line);
    } catch (const AssetError&) {
        // Not an answer to one line: it passes through to `main` and ends the program with 1.
        throw;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // A command with nothing to say leaves the answer null, which counts as success.
    if (answer.is_null())
        return true;
    // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw on them.
    // `endl` flushes, so a program at the other end of a pipe gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    return answer["ok"];
}

int RunScript(const DriverOptions& options, const std::string& path) {
    std::ifstream script(path);
    Driver driver(options);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted from 1 and before the line is run, so that the message names the line as an
        // editor shows it.
        ++number;
        if (!Answer(driver, line)) {
            fmt::print(stderr, "{}:{}: failed: {}\n", path, number, line);
            return 1;
        }
    }
    return 0;
}

int RunStandardInput(const DriverOptions& options) {
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);)
        Answer(driver, line);
    return 0;
}

int Main(int argc, char** argv) {
    DriverOptions options;
    std::string script;
    const auto setSize = [&](const std::string& text) {
        const auto size = Platform::Desktop::WindowSize::Parse(text);
        options.screenSize = {size.width, size.height};
    };

    CLI::App commandLine("Plays the game without a window, by text commands.", "halcyn-drive");
    commandLine.add_option("--data-dir", options.dataFolder, "A temporary folder by default")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Overrides the default settings")->type_name("FILE");
    commandLine.add_option("--seed", options.seed, "Of the game's one random generator");
    commandLine.add_option_function<std::string>("--size", setSize, "The screen's size")->type_name("WxH");
    commandLine.add_option("--now", options.unixNow, "The device's clock at the start")->type_name("UNIX_SECONDS");
    commandLine.add_option("script", script, "Standard input by default")->check(CLI::ExistingFile);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        throw App::UsageError(error.what());
    }

    // Made before the driver, so that the log of its start is printed too.
    const Log::Listener console([](const auto& entry) { std::cerr << Platform::Desktop::FormatLogLine(entry); });
    return script.empty() ? RunStandardInput(options) : RunScript(options, script);
}

} // namespace
} // namespace Morvale::Halcyn::Drive

int main(int argc, char** argv) {
    try {
        return Morvale::Halcyn::Drive::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "halcyn-drive: {}\n", error.what());
        // The exit code is 2 for a wrong command line and 1 for any other exception.
        return dynamic_cast<const Morvale::Halcyn::App::UsageError*>(&error) ? 2 : 1;
    }
}
