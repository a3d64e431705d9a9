#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Morvale::Halcyn::Testing {

/// A game server for tests and trials, on loopback only. It has a fresh key, keeps everything in memory, and answers
/// from threads of its own. docs/protocol.md lists what `Control` takes.
class TestServer {
public:
    using Json = nlohmann::ordered_json;

    /// 0 takes any free port. Throws when it cannot listen.
    explicit TestServer(int port = 0);
    ~TestServer();

    std::string Address() const;

    /// Merges that JSON patch into the server's settings, as a POST to /control does.
    void Control(const Json& patch);
    /// The deciphered JSON of every request so far, oldest first, as a GET of /requests gives it.
    Json Requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace Morvale::Halcyn::Testing
