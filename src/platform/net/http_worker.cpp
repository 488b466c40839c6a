/*
 * Runs HTTP transfers side by side on one thread with libcurl's multi interface. Start, called
 * from outside that thread, refuses a bad request at once or queues it under the mutex and wakes
 * the loop. The loop turns queued transfers into Exchanges, lets libcurl move them on, passes
 * results to their promises and then drops what is finished or cancelled. Only the loop touches
 * the Exchanges, so they need no lock.
 */
#include "platform/net/http_worker.h"

#include <curl/curl.h>

#include <list>

#include "platform/net/url.h"

namespace gravlin {
namespace {

constexpr int kBusyPollMs = 100;  ///< how soon a cancellation is noticed
constexpr int kIdlePollMs = 60'000;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

/// One transfer, for as long as libcurl is working on it.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : multi(multi), transfer(std::move(transfer)) {
        Configure(this->transfer->request);
        curl_multi_add_handle(multi, easy);
    }
    Exchange(const Exchange&) = delete;

    ~Exchange() {
        // The handle has to leave the set before it is cleaned up, and the header list is freed
        // last because the handle points to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool Owns(const CURL* handle) const { return handle == easy; }
    bool IsOver() const { return finished || transfer->cancelled; }

    void Finish(CURLcode result) {
        finished = true;
        // A promise takes one value and Answer moves the body out, so this may run only once for
        // an exchange.
        transfer->outcome.set_value(result == CURLE_OK ? Answer() : HttpResponse{.error = Describe(result)});
    }

private:
    void Configure(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // libcurl takes 0 as no limit at all, so a time that rounds to 0 is raised to 1 ms: 0.0004
        // s gives 1, and 15 s gives 15000.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Gravlin");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        // libcurl keeps this pointer, so an Exchange must stay where it was built. That holds
        // because std::list does not move its elements.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (Url::Parse(request.url)->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            // libcurl does not copy the body here. It lies in the transfer, which this Exchange
            // shares for as long as it lives.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    static size_t Receive(char* data, size_t, size_t length, void* context) {
        Exchange& self = *static_cast<Exchange*>(context);
        // An answer of exactly the limit still passes. Going over it makes libcurl end the
        // transfer with CURLE_WRITE_ERROR, which Describe puts into words.
        if (self.body.size() + length > self.transfer->request.maxResponseBytes) return CURL_WRITEFUNC_ERROR;
        self.body.append(data, length);
        return length;
    }

    static std::string Describe(CURLcode result) {
        return result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }

    HttpResponse Answer() {
        long status = 0;
        const char* redirect = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
        HttpResponse response{
            .status = static_cast<int>(status), .body = std::move(body), .redirectUrl = redirect ? redirect : ""};
        if (!response.Succeeded()) response.error = "HTTP " + std::to_string(status);
        return response;
    }

    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    bool finished = false;
};

/// Why the request must not be sent, or null.
const char* Objection(const HttpRequest& request) {
    // Configure relies on this check when it dereferences the parsed address without looking.
    if (!Url::Parse(request.url)) return "Not an http or https address";
    for (const auto& [name, value] : request.headers)
        if (value.find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
    return nullptr;
}

void FinishCompleted(CURLM* multi, std::list<Exchange>& exchanges) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        for (Exchange& exchange : exchanges)
            if (message->msg == CURLMSG_DONE && exchange.Owns(message->easy_handle))
                exchange.Finish(message->data.result);
    }
}

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, because the loop uses the multi handle from its first round.
    thread = std::jthread([this](const std::stop_token& stop) { RunUntilStopped(stop); });
}

HttpWorker::~HttpWorker() {
    // The stop is requested before the wake-up; the other way round, the loop could wake, see no
    // request and sleep for up to another minute. Joining comes before the cleanup so that the
    // remaining Exchanges leave the set first.
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    if (const char* objection = Objection(transfer->request)) return transfer->outcome.set_value({.error = objection});
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

std::vector<std::shared_ptr<HttpTransfer>> HttpWorker::TakeWaiting() {
    const std::scoped_lock lock(mutex);
    return std::exchange(waiting, {});
}

void HttpWorker::RunUntilStopped(const std::stop_token& stop) {
    std::list<Exchange> exchanges;
    while (!stop.stop_requested()) {
        for (auto& transfer : TakeWaiting()) exchanges.emplace_back(multi, std::move(transfer));
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishCompleted(multi, exchanges);
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        // A wake-up sent since TakeWaiting is not lost, as it ends this poll at once. Cancelling
        // wakes nobody, so the poll is kept short while transfers are under way.
        curl_multi_poll(multi, nullptr, 0, exchanges.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
}

}  // namespace gravlin
