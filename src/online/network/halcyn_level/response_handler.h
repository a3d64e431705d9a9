#pragma once

#include "framework/prelude.h"

#include <optional>
#include <typeindex>

namespace Morvale::Halcyn::Online {

class IResponseHandler {
public:
    virtual bool Available() const = 0;

protected:
    ~IResponseHandler() = default;
};

/// The static side is the hub that keeps the last result of type `T`. A derived component is a receiver: it handles
/// each completion at once while it is active, and the last one that it missed when it is next activated.
template <class T>
class ResponseHandler : public Component, public IResponseHandler {
public:
    static constexpr std::chrono::seconds requestCoolDown{30};

    /// Null until the first success. The next completion replaces it, so do not keep the pointer.
    static const T* RequestData() { return Hub().requestData.get(); }
    static bool FirstRequestCompleted() { return Hub().firstRequestCompleted; }
    static bool LastRequestResult() { return Hub().lastRequestResult; }
    /// Whether a failure is passed on even while an earlier result is held.
    static bool& HandleAllRequests() { return Hub().handleAllRequests; }

    /// Runs `request` when forced, or when it has not run within the cool-down.
    static void RequestUpdate(const std::function<void()>& request, bool force) {
        auto& last = Hub().lastRequestDate;
        if (!force && last && abs(Time::UtcNow() - *last) < requestCoolDown) // the clock may have been set back
            return;
        request();
        last = Time::UtcNow();
    }

    static void OnRequestSuccess(std::shared_ptr<const T> data) { OnRequest(true, std::move(data)); }

    static void OnRequestFailed() {
        if (!RequestData() || HandleAllRequests())
            OnRequest(false, nullptr);
    }

    bool Available() const override { return GetObject().ActiveInHierarchy(); }
    void OnActivate() final { OnActivated(); }

protected:
    /// An override calls this one first.
    virtual void OnActivated() {
        const std::size_t entry = RegisterReceiver();
        if (!FirstRequestCompleted())
            OnRequestPending();
        else if (!Hub().allReceivers[entry].handledResponse)
            HandOver(entry);
    }

    virtual std::function<void(bool)> GetOnResponseAction() {
        return [](bool) {};
    }
    /// Activated while no request has completed yet.
    virtual void OnRequestPending() {}
    /// With `success`, `RequestData` is there.
    virtual void HandleRequest(bool success) = 0;

private:
    /// One for each class of receiver, pointing to its newest instance.
    struct ResponseInfo {
        std::type_index type;
        Ref<ResponseHandler> instance;
        bool handledResponse = false;
    };

    struct State {
        std::shared_ptr<const T> requestData;
        bool firstRequestCompleted = false;
        bool lastRequestResult = false;
        bool handleAllRequests = false;
        std::optional<Platform::UtcTime> lastRequestDate;
        std::vector<ResponseInfo> allReceivers;
    };

    static State& Hub() { return Global<State>(); }

    std::size_t RegisterReceiver() {
        auto& receivers = Hub().allReceivers;
        const std::type_index type = typeid(*this);
        const std::size_t entry = std::ranges::find(receivers, type, &ResponseInfo::type) - receivers.begin();
        if (entry == receivers.size())
            receivers.push_back({type, nullptr});
        receivers[entry].instance = *this;
        return entry;
    }

    static void OnRequest(bool success, std::shared_ptr<const T> data) {
        State& hub = Hub();
        hub.firstRequestCompleted = true;
        hub.lastRequestResult = success;
        hub.requestData = std::move(data);
        for (std::size_t entry = 0; entry < hub.allReceivers.size(); ++entry) {
            ResponseInfo& info = hub.allReceivers[entry];
            info.handledResponse = false;
            if (info.instance && info.instance->Available())
                HandOver(entry);
        }
    }

    static void HandOver(std::size_t entry) {
        ResponseInfo& info = Hub().allReceivers[entry];
        ResponseHandler& receiver = *info.instance;
        info.handledResponse = true;
        try {
            receiver.HandleRequest(LastRequestResult() && RequestData());
        } catch (const std::exception& failure) {
            Log::Error("Exception caught in request handling, pretending it failed.\n{}\n{}", failure.what(),
                       Log::StackTrace());
            receiver.HandleRequest(false);
        }
    }
};

} // namespace Morvale::Halcyn::Online
