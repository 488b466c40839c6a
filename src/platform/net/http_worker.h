#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/http.h"

namespace gravlin {

/// What an `HttpCall` and the network thread share.
struct HttpTransfer {
    explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}

    const HttpRequest request;
    std::promise<HttpResponse> outcome;
    std::future<HttpResponse> response = outcome.get_future();
    std::atomic<bool> cancelled = false;
};

/// The thread that runs every request side by side and keeps their connections for reuse.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void Start(std::shared_ptr<HttpTransfer> transfer);

private:
    void RunUntilStopped(const std::stop_token& stop);
    std::vector<std::shared_ptr<HttpTransfer>> TakeWaiting();

    void* multi;  ///< libcurl's set of transfers
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpTransfer>> waiting;
    std::jthread thread;
};

}  // namespace gravlin
