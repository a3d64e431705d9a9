#pragma once

#include "platform/http.h"

namespace Platform::Desktop {

/// Runs every fetch on one thread of its own, so that neither a name lookup nor a handshake costs a frame. That thread,
/// and any socket, exists only from the first fetch on.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> Get(std::string address, std::chrono::milliseconds timeout) override;
    std::unique_ptr<HttpTransfer> Post(std::string address, HttpForm form, std::chrono::milliseconds timeout) override;
    void WaitUntilIdle(std::chrono::duration<double> longest) override;

private:
    struct Fetch;
    class Worker;
    class Transfer;

    std::unique_ptr<HttpTransfer> Start(std::shared_ptr<Fetch> fetch);

    std::shared_ptr<Worker> worker;
};

} // namespace Platform::Desktop
