#pragma once

#include "dice.h"
#include "test_server/test_server.h"

namespace Morvale::Halcyn::Testing {

class WatchedGame;

/// The test server, now sound, now failing in one of the ways that real ones do.
class MoodyServer {
public:
    explicit MoodyServer(std::uint64_t seed) : dice(seed) {}

    std::string Address() const { return server.Address(); }
    void ChangeMood(WatchedGame& game);

private:
    TestServer::Json Fault();

    TestServer server;
    Dice dice;
};

} // namespace Morvale::Halcyn::Testing
