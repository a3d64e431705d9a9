/*
 * Runs the test server until SIGINT or SIGTERM arrives; leaving the try block then shuts it down
 * through its destructor.
 */
#include "test_server/test_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    int port = 0;
    CLI::App commandLine("A game server for tests and trials. It listens on loopback only and keeps nothing.",
                         "halcyn-test-server");
    commandLine.add_option("--port", port, "Any free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before any thread starts, so that they all leave these to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const Morvale::Halcyn::Testing::TestServer server(port);
        // The flush matters: a program reading this through a pipe needs the address while the
        // server is still running.
        std::cout << "Listening on " << server.Address() << std::endl;
        int received = 0;
        // `sigwait` gives 0 on success, which becomes the exit code of a normal ending.
        return sigwait(&endings, &received);
    } catch (const std::exception& error) {
        std::cerr << "halcyn-test-server: " << error.what() << '\n';
        return 1;
    }
}
