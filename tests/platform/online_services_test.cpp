/*
 * Runs the HTTP client and the analytics file against real counterparts: a server on loopback in a
 * thread of its own, and a temporary data folder. An HTTP case sets its handlers, starts a
 * Listening, builds the address from its port, and waits for the transfer to end before it looks
 * at status, body and error. Failures come back as text in the response and not as exceptions.
 */
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/system_clock.h"

#include "driver/temporary_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace Platform::Desktop {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

/// Has a server listen on loopback for as long as this exists.
class Listening {
public:
    // The port is bound before the thread starts, so it is known at once, and the constructor
    // returns only when the server runs, so the first request finds it.
    explicit Listening(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")), server(server), thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return; the jthread then joins as the members are
    // destroyed. Without the stop that join would never end.
    ~Listening() { server.stop(); }

    const int port;

private:
    httplib::Server& server;
    std::jthread thread;
};

class HttpThread : public testing::Test {
protected:
    // One request to a connection, so that a stopped server is not kept waiting by an idle one.
    HttpThread() { server.set_keep_alive_max_count(1); }

    HttpResponse Await(const std::unique_ptr<HttpTransfer>& transfer) {
        // Longer than the 30 s that the transfers get, so a transfer's own limit is reached first.
        http.WaitUntilIdle(60s);
        return transfer->TakeResponse();
    }
    HttpResponse Get(const std::string& address) { return Await(http.Get(address, 30s)); }

    httplib::Server server;
    CurlHttp http;
};

TEST_F(HttpThread, AFormArrivesAsItWasGivenAndAnErrorStatusKeepsItsBody) {
    server.Post("/", [](const Request& request, Response& response) {
        response.status = 500;
        // The value of "c" is empty, so the body equals the first value exactly if the space, the
        // signs and the é all came through the form encoding unchanged.
        response.set_content(request.get_param_value("a b") + request.get_param_value("c"), "text/plain");
    });
    const Listening listening(server);
    const auto address = fmt::format("http://localhost:{}/", listening.port);
    EXPECT_THAT(Await(http.Post(address, {{"a b", "1+1=2&é/%"}, {"c", ""}}, 30s)),
                testing::FieldsAre(500, "1+1=2&é/%", ""));
}

TEST_F(HttpThread, OnlyHttpsAndLoopbackAreSpoken) {
    for (const char* address : {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "file:///etc/passwd",
                                "http://127.0.0.1@example.invalid/", "ftp://127.0.0.1/", "127.0.0.1", ""})
        EXPECT_EQ(Get(address).error, "The address is neither HTTPS nor on this machine") << address;

    server.Get("/away", [](const Request&, Response& response) { response.set_redirect("/plain"); });
    // The first address is on this machine and allowed, but a redirect may not lead to plain HTTP,
    // even on the same server.
    server.Get("/plain", [](const Request&, Response&) { ADD_FAILURE() << "a redirect to plain HTTP was followed"; });
    const Listening listening(server);
    EXPECT_NE(Get(fmt::format("http://127.0.0.1:{}/away", listening.port)).error, "");
}

TEST_F(HttpThread, ACertificateThatNobodyVouchesForIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour and made out to localhost, so neither its dates nor its
    // name give a reason to refuse it. Issuer and subject are the same: it vouches for itself.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listening listening(impostor);
    EXPECT_THAT(Get(fmt::format("https://localhost:{}/", listening.port)).error, testing::HasSubstr("cert"));
}

TEST_F(HttpThread, AnAnswerThatIsTooLargeOrTooSlowIsAnError) {
    // Declared before the Listening, so it outlives the server's thread, whose handler waits on
    // it. The value must be set before the case ends, or stopping the server would wait for that
    // handler for ever.
    std::promise<void> release;
    server.Get("/slow", [&](const Request&, Response&) { release.get_future().wait(); });
    server.Get("/large", [](const Request&, Response& response) {
        response.set_content(std::string(Http::largestAnswer + 1, 'x'), "application/octet-stream");
    });
    const Listening listening(server);
    const auto address = fmt::format("http://127.0.0.1:{}/", listening.port);
    EXPECT_THAT(Get(address + "large"), testing::FieldsAre(200, "", "The answer is too large"));
    EXPECT_THAT(Await(http.Get(address + "slow", 50ms)).error, testing::HasSubstr("Timeout"));
    release.set_value();
}

TEST(AnalyticsFile, KeepsWholeLinesOfTheLatestEventsWithinItsBound) {
    const Morvale::Halcyn::Drive::TemporaryFolder folder;
    const auto files = std::make_shared<DataFolder>(folder.Path());
    AnalyticsFile analytics(files, std::make_shared<SystemClock>());
    // Each line is longer than its 1000 characters of padding, over a million in all. The
    // beginning and end checked below show that whatever was cut went in whole lines from the
    // front.
    for (int number = 1; number <= 1000; ++number)
        analytics.CustomEvent("Event", {{"padding", std::string(1000, '-')}, {"number", number}});

    const std::string lines = files->Read(AnalyticsFile::fileName).value();
    EXPECT_LE(lines.size(), AnalyticsFile::largestSize);
    EXPECT_THAT(lines, testing::AllOf(testing::StartsWith("{\"time\":"), testing::EndsWith("\"number\":1000}}\n")));
}

} // namespace
} // namespace Platform::Desktop
