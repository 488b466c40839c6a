/*
 * Builds requests and carries them to the network thread and back. An HttpCall shares one
 * HttpTransfer with the worker: the request goes in, the answer comes back through a promise and
 * its future, and a flag tells the worker to give up. Send looks at that future once a frame,
 * while SendBlocking waits on it.
 */
#include "platform/net/http.h"

#include <algorithm>

#include "platform/core/global.h"
#include "platform/net/http_worker.h"
#include "platform/scene/background_work.h"

namespace gravlin {
namespace {

constexpr float kDownloadTimeoutSeconds = 60;

HttpRequest Post(std::string url, std::string contentType, std::string body) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body)};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Delete(std::string url) {
    return {.method = "DELETE", .url = std::move(url)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), "application/json", std::move(json));
}

HttpRequest HttpRequest::PostForm(std::string url, std::string form) {
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(form));
}

HttpRequest HttpRequest::Download(std::string url, size_t maxBytes) {
    return {.url = std::move(url), .timeoutSeconds = kDownloadTimeoutSeconds, .maxResponseBytes = maxBytes};
}

// Works on a temporary and hands it on by value, so that calls chain, as in
// HttpRequest::Get(url).WithBearer(token). A second call adds a second header and does not replace
// the first.
HttpRequest HttpRequest::WithBearer(const std::string& token) && {
    if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
    return std::move(*this);
}

HttpRequest HttpRequest::WithTimeout(float seconds) && {
    timeoutSeconds = seconds;
    return std::move(*this);
}

HttpCall::HttpCall(HttpRequest request) : transfer(std::make_shared<HttpTransfer>(std::move(request))) {
    Global<HttpWorker>().Start(transfer);
}

HttpCall::~HttpCall() {
    // This only raises a flag and does not wait. The worker holds its own share of the transfer,
    // so the request stays alive until the worker lets go of it.
    transfer->cancelled = true;
}

bool HttpCall::IsDone() const {
    return IsReady(transfer->response);
}

bool HttpCall::WaitFor(float seconds) const {
    return transfer->response.wait_for(std::chrono::duration<float>(seconds)) == std::future_status::ready;
}

HttpResponse HttpCall::TakeResponse() {
    // The worker keeps the time too, but a name look-up can hold it past the limit.
    const std::chrono::duration<float> limit(transfer->request.timeoutSeconds);
    if (transfer->response.wait_for(limit) != std::future_status::ready) return {.error = "Timeout was reached"};
    // get() empties the future, which is why a second call must not follow.
    return transfer->response.get();
}

RoutineOf<HttpResponse> Http::Send(HttpRequest request) {
    HttpCall call(std::move(request));
    // Yields before the first look, even for a request that Start refused on the spot and whose
    // answer is already there.
    do {
        co_await NextFrame();
    } while (!call.IsDone());
    co_return call.TakeResponse();
}

HttpResponse Http::SendBlocking(HttpRequest request) {
    // Shortens a limit but never lengthens it: the default of 15 seconds becomes 3, while a
    // request set to 1 second keeps that.
    request.timeoutSeconds = std::min(request.timeoutSeconds, kBlockingTimeoutSeconds);
    return HttpCall(std::move(request)).TakeResponse();
}

std::string_view Http::ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 413: return "Content Too Large";
        case 422: return "Unprocessable Content";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

}  // namespace gravlin
