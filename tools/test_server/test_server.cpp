/*
 * Serves the game's requests over HTTP from a pool of worker threads that share one backend. A
 * POST other than to /control has its form decoded, is recorded, meets whatever fault the settings
 * hold for it, and otherwise gets the backend's answer. Control and Requests use the same lock, so
 * settings can change and the record can be read while requests are stalled. An exception in a
 * handler becomes a 400 reply.
 */
#include "test_server/test_server.h"

#include "test_server/game_backend.h"

#include <fmt/core.h>
#include <httplib.h>

namespace Morvale::Halcyn::Testing {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t workerThreads = 32; // each stalled request holds one
constexpr std::chrono::seconds longestStall{30};

/// Read by hand, since the library refuses a form as long as a save.
std::string ReadBody(const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return true;
    });
    return body;
}

} // namespace

struct TestServer::Parts {
    /// What the settings say must go wrong with that request this time; an empty object when nothing must.
    Json TakeFault(const std::string& name) {
        const Json::json_pointer path("/faults/" + name);
        // Checked first, since indexing by the path would create the missing entry.
        if (!backend.settings.contains(path))
            return Json::object();
        Json& fault = backend.settings[path];
        // Without "times" the fault lasts until the settings change. With 2 it strikes two
        // requests, and the third finds 0 and goes through.
        const int times = fault.value("times", -1);
        if (times > 0)
            fault["times"] = times - 1;
        return times == 0 ? Json::object() : fault;
    }

    std::string Serve(const std::string& body, int& status) {
        httplib::Request form;
        httplib::detail::parse_query_text(body, form.params);

        std::unique_lock guard(lock);
        const Json request = backend.Decode(form.get_param_value("encrypted"), form.get_param_value("json"));
        // Recorded before any fault, so a stalled request already shows up in Requests; one that
        // Decode refuses does not.
        requests.push_back(request);
        const Json fault = TakeFault(request.at("requestURL"));
        // The wait gives up the lock, so Control and other requests can proceed. Comparing the
        // count with its value at the start keeps a spurious wake-up from ending the stall.
        if (fault.value("stall", false))
            released.wait_for(guard, longestStall, [&, before = releases] { return releases != before; });

        // A status alone doesn't stop the backend: a SendData with status 500 still stores its
        // save. With "correctClock" or "body" the backend is not asked.
        status = fault.value("status", 200);
        if (fault.value("correctClock", false))
            return "@ERROR@:default|" + backend.Now();
        if (fault.contains("body"))
            return fault["body"];
        Json answer = backend.Answer(request);
        // A null in the fault's "answer" removes that field from the reply.
        answer.merge_patch(fault.value("answer", Json::object()));
        return answer.dump();
    }

    std::mutex lock; ///< over the four below
    GameBackend backend;
    Json requests = Json::array();
    int releases = 0;
    std::condition_variable released;

    httplib::Server http;
    int port = -1;
    std::thread listener;
};

TestServer::TestServer(int port) : parts(std::make_unique<Parts>()) {
    using httplib::ContentReader, httplib::Request, httplib::Response;
    httplib::Server& http = parts->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    // One request per connection, so that an idle client doesn't keep a worker.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.set_socket_options([](socket_t socket) { // the library's own would let two servers share a port
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
        response.status = 400;
        response.set_content("@ERROR@:1", "text/plain");
    });

    // Handlers are tried in the order they are added, so the exact paths must come before the
    // catch-all patterns.
    http.Get("/requests", [this](const Request&, Response& out) { out.set_content(Requests().dump(), "text/plain"); });
    http.Get(".*", [](const Request&, Response& out) { out.set_content("A test server\n", "text/plain"); });
    http.Post("/control", [this](const Request&, Response&, const ContentReader& read) {
        const Json patch = Json::parse(ReadBody(read));
        if (!patch.is_object())
            throw std::invalid_argument("a patch must be an object");
        Control(patch);
    });
    http.Post(".*", [this](const Request&, Response& out, const ContentReader& read) {
        out.set_content(parts->Serve(ReadBody(read), out.status), "text/plain");
    });

    // Binding here, before the thread starts, lets the constructor report a failure and makes the
    // port known to Address.
    parts->port = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
    if (parts->port < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    parts->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) // or a `stop` would be lost
        std::this_thread::yield();
}

TestServer::~TestServer() {
    // Removes the faults and wakes stalled requests first. Otherwise the join could wait out a
    // stall of up to 30 seconds.
    Control({{"faults", nullptr}});
    parts->http.stop();
    parts->listener.join();
}

std::string TestServer::Address() const {
    return fmt::format("http://{}:{}/", loopback, parts->port);
}

void TestServer::Control(const Json& patch) {
    const std::scoped_lock guard(parts->lock);
    parts->backend.settings.merge_patch(patch);
    // Any patch, even an empty one, ends the stalls in progress.
    ++parts->releases;
    parts->released.notify_all();
}

TestServer::Json TestServer::Requests() const {
    const std::scoped_lock guard(parts->lock);
    return parts->requests;
}

} // namespace Morvale::Halcyn::Testing
