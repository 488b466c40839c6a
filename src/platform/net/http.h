#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

namespace gravlin {

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Delete(std::string url);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, std::string form);
    /// A GET with the room and the time that a picture, a track or a video needs.
    static HttpRequest Download(std::string url, size_t maxBytes);

    /// An empty token adds no header.
    HttpRequest WithBearer(const std::string& token) &&;
    HttpRequest WithTimeout(float seconds) &&;

    std::string method = "GET";
    std::string url;  ///< http or https; any other address fails without being touched
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 15;  ///< real time, for the whole exchange
    size_t maxResponseBytes = 1 << 20;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    std::string error;        ///< empty on success; never quotes the address, which may hold a secret
    std::string redirectUrl;  ///< only a GET follows redirects by itself

    bool Succeeded() const { return status >= 200 && status < 300; }
};

struct HttpTransfer;

/// A request under way on the network thread. Dropping it cancels the request.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(const HttpCall&) = delete;
    ~HttpCall();

    bool IsDone() const;
    /// Blocks until the call is done or `seconds` of real time have passed; true when it is done.
    bool WaitFor(float seconds) const;
    /// Blocks until the call is done or its time is up. Once only.
    HttpResponse TakeResponse();

private:
    std::shared_ptr<HttpTransfer> transfer;
};

namespace Http {

inline constexpr float kBlockingTimeoutSeconds = 3;

/// Stopping the routine that awaits this cancels the request.
RoutineOf<HttpResponse> Send(HttpRequest request);

/// Holds up the frame, for `kBlockingTimeoutSeconds` at most.
HttpResponse SendBlocking(HttpRequest request);

/// The standard reason phrase of a status, such as "Service Unavailable"; empty for one that is not known here.
std::string_view ReasonPhrase(int status);

}  // namespace Http
}  // namespace gravlin
