#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    static constexpr const char* unresolvedHost = "Cannot resolve destination host";

    int status = 0;
    std::string body;
    std::string error; ///< empty when a whole answer arrived, whatever its status; otherwise there is no body
};

/// One fetch under way. Destroying it abandons the fetch.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool Done() const = 0;
    /// Once, when it is done.
    virtual HttpResponse TakeResponse() = 0;
};

/// Fetches in the background, also while the application is paused. It speaks HTTPS with the certificate verified, and
/// plain HTTP to a loopback address only; any other address is an error, as is an answer that is too large or too slow.
class Http {
public:
    static constexpr std::size_t largestAnswer = 16 << 20; ///< bytes

    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> Get(std::string address, std::chrono::milliseconds timeout) = 0;
    /// As an HTML form, URL-encoded.
    virtual std::unique_ptr<HttpTransfer> Post(std::string address, HttpForm form,
                                               std::chrono::milliseconds timeout) = 0;

    /// Blocks until no fetch is under way, or for that much real time. Never for a frame of the game to call.
    virtual void WaitUntilIdle(std::chrono::duration<double> longest) = 0;
};

} // namespace Platform
