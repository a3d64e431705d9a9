/*
 * Carries out HTTP GETs and form POSTs on one worker thread that drives a single libcurl multi
 * handle. Start queues a shared Fetch with the Worker, which opens, polls and finishes it, and
 * gives the caller a Transfer that watches the same Fetch. The response belongs to the worker
 * until `done` is set, and may be taken only after that. Callers reach the thread through the
 * locked list, the atomic flags and a wakeup, which libcurl allows from any thread.
 */
#include "platform/desktop/curl_http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Platform::Desktop {
namespace {

constexpr long mostRedirects = 3;
constexpr int idlePollMilliseconds = 1000;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Empty when the address does not parse or lacks the part; "example.com/x" without a scheme does
// not parse. Using curl's own parser means that the checks in Open read an address as the transfer
// will.
std::string PartOf(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), part, &text, 0) != CURLUE_OK)
        return {};
    // The string is copied out before the temporary frees curl's buffer at the end of the
    // statement.
    return CurlText(text, curl_free).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Escape(const std::string& text) {
    // A length of 0 asks for the text to be measured, which gives the same.
    return CurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free).get();
}

// Escaping both halves keeps a '&' or '=' inside a value from splitting it: {a: "1 2", b: "x&y"}
// becomes "a=1%202&b=x%26y".
std::string Encode(const HttpForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form)
        encoded += (encoded.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
    return encoded;
}

// Called for each piece of the body as it arrives. Returning less than `count` makes curl stop
// with CURLE_WRITE_ERROR, which ErrorText words as an answer that is too large. The unnamed size
// is 1 by curl's contract.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > Http::largestAnswer)
        return 0;
    body.append(bytes, count);
    return count;
}

std::string ErrorText(CURLcode code) {
    if (code == CURLE_COULDNT_RESOLVE_HOST)
        return HttpResponse::unresolvedHost;
    return code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code);
}

} // namespace

// Owned jointly by the worker's list and the caller's Transfer, so either may let go first. Curl
// holds bare pointers into it, which is why Finish frees the handle before the list drops the
// fetch.
struct CurlHttp::Fetch {
    Fetch(std::string address, std::optional<HttpForm> form, std::chrono::milliseconds timeout)
        : address(std::move(address)), form(std::move(form)), timeout(timeout) {}

    /// False for an address that may not be fetched.
    bool Open() {
        const std::string scheme = PartOf(address, CURLUPART_SCHEME);
        const bool loopback = IsLoopback(PartOf(address, CURLUPART_HOST));
        if (scheme != "https" && !(scheme == "http" && loopback))
            return false;

        // Made only after the address has passed, so a refused fetch keeps a null handle, which
        // Finish skips. A handle that is set also tells StartOrAbandon that the fetch has been
        // started.
        handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
        // Without this a redirect could lead to plain HTTP and get round the check above. It holds
        // for a loopback server's redirects too.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // Curl would otherwise turn a POST into a GET after a 301 or 302 and lose the form.
        curl_easy_setopt(handle, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        // Limits the whole transfer, not one step of it; curl takes 0 as no limit.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Signals, which curl may otherwise use to time out name lookups, do not suit a program
        // with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // giving up does not wait for a name lookup
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        if (loopback)
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*"); // or plain text would leave the machine
        // Setting the fields is what makes the request a POST, even for an empty form. Curl must
        // copy them, as the encoded text is gone after the statement.
        if (form)
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
        return true;
    }

    const std::string address;
    const std::optional<HttpForm> form;
    const std::chrono::milliseconds timeout;

    CURL* handle = nullptr; ///< the worker's
    HttpResponse response;  ///< the worker's until `done`
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

class CurlHttp::Worker {
public:
    // The wakeup ends a poll in progress, so the join need not wait out its timeout. The multi
    // handle goes last because Run uses it until the thread ends.
    ~Worker() {
        thread.request_stop();
        Wake();
        thread.join();
        curl_multi_cleanup(multi);
    }

    // The fetch is listed before the wakeup, so the pass that follows finds it. Curl remembers a
    // wakeup that comes between two polls.
    void Add(std::shared_ptr<Fetch> fetch) {
        const std::scoped_lock guard(lock);
        fetches.push_back(std::move(fetch));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi); }

    void WaitUntilIdle(std::chrono::duration<double> longest) {
        std::unique_lock guard(lock);
        idle.wait_for(guard, longest, [this] { return fetches.empty(); });
    }

private:
    static CURLM* NewMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    // A pass opens new fetches, moves the transfers along and finishes the answered ones, then
    // sleeps until a socket stirs, a wakeup comes or the poll times out.
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& fetch : Snapshot())
                StartOrAbandon(*fetch);
            int running = 0;
            curl_multi_perform(multi, &running);
            FinishAnswered();
            curl_multi_poll(multi, nullptr, 0, idlePollMilliseconds, nullptr);
        }
        // Frees the handles still attached before the destructor cleans up the multi handle.
        for (const auto& fetch : Snapshot())
            Finish(*fetch, "Abandoned");
    }

    // A copy, so that Finish can take the lock and shrink the list while Run loops, and a slow
    // step does not block Add. The copied pointers keep the fetches alive meanwhile.
    std::vector<std::shared_ptr<Fetch>> Snapshot() {
        const std::scoped_lock guard(lock);
        return fetches;
    }

    void StartOrAbandon(Fetch& fetch) {
        if (fetch.abandoned)
            Finish(fetch, "Abandoned");
        else if (fetch.handle)
            return;
        else if (!fetch.Open())
            Finish(fetch, "The address is neither HTTPS nor on this machine");
        else if (const CURLMcode code = curl_multi_add_handle(multi, fetch.handle); code != CURLM_OK)
            Finish(fetch, curl_multi_strerror(code));
    }

    void FinishAnswered() {
        int left = 0;
        // An HTTP error such as 404 is still CURLE_OK here: it shows in the status and leaves the
        // error empty. Removing the handle invalidates the message, so its result is read before
        // Finish begins.
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            Fetch* fetch = nullptr;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &fetch);
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            fetch->response.status = static_cast<int>(status);
            Finish(*fetch, message->data.result == CURLE_OK ? "" : ErrorText(message->data.result));
        }
    }

    // Runs on the worker's thread alone. A failure drops any partial body, and `done` comes after
    // the last write to the response, since the caller may move it away from then on.
    void Finish(Fetch& fetch, std::string error) {
        if (fetch.handle) {
            curl_multi_remove_handle(multi, fetch.handle);
            curl_easy_cleanup(fetch.handle);
        }
        if (!error.empty())
            fetch.response.body.clear();
        fetch.response.error = std::move(error);

        const std::scoped_lock guard(lock);
        fetch.done = true;
        std::erase_if(fetches, [](const auto& other) { return other->done.load(); });
        idle.notify_all();
    }

    CURLM* multi = NewMulti();
    std::mutex lock;
    std::condition_variable idle;
    std::vector<std::shared_ptr<Fetch>> fetches; ///< those under way; guarded by `lock`
    // Declared last, so that the members that Run uses exist before the thread starts.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

class CurlHttp::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Worker> worker, std::shared_ptr<Fetch> fetch)
        : worker(std::move(worker)), fetch(std::move(fetch)) {}

    // Does not wait: the worker sees the flag on its next pass and ends the transfer then.
    ~Transfer() override {
        fetch->abandoned = true;
        worker->Wake();
    }

    bool Done() const override { return fetch->done; }
    // Call once, after Done: it moves the response out.
    HttpResponse TakeResponse() override { return std::move(fetch->response); }

private:
    std::shared_ptr<Worker> worker;
    std::shared_ptr<Fetch> fetch;
};

std::unique_ptr<HttpTransfer> CurlHttp::Get(std::string address, std::chrono::milliseconds timeout) {
    return Start(std::make_shared<Fetch>(std::move(address), std::nullopt, timeout));
}

std::unique_ptr<HttpTransfer> CurlHttp::Post(std::string address, HttpForm form, std::chrono::milliseconds timeout) {
    return Start(std::make_shared<Fetch>(std::move(address), std::move(form), timeout));
}

// The Transfer shares the worker, so one that outlives this object keeps the thread running until
// it is dropped.
std::unique_ptr<HttpTransfer> CurlHttp::Start(std::shared_ptr<Fetch> fetch) {
    if (!worker)
        worker = std::make_shared<Worker>();
    worker->Add(fetch);
    return std::make_unique<Transfer>(worker, std::move(fetch));
}

void CurlHttp::WaitUntilIdle(std::chrono::duration<double> longest) {
    if (worker)
        worker->WaitUntilIdle(longest);
}

} // namespace Platform::Desktop
