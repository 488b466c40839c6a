/*
 * A small HTTP server for tests, run by one background thread that takes connections one at a
 * time. Serve accepts a connection, has ReadRequest collect the request, records it as a Call and
 * hands the connection to Reply, which picks an answer and acts out its fault. The test's thread
 * sets answers and reads calls meanwhile, so both are guarded by the mutex. As requests are served
 * in turn, a delayed answer also holds up the connections after it.
 */
#include "support/faulty_service.h"

#include <fmt/core.h>
#include <poll.h>

#include "platform/core/text.h"
#include "platform/net/sockets.h"

namespace gravlin {
namespace {

constexpr int kPollMs = 20;
constexpr size_t kMaxRequestBytes = 1 << 20;

/// The request head and as much of the body as its length names, on a blocking socket.
std::string ReadRequest(const FileDescriptor& connection) {
    std::string request;
    char buffer[4096];
    size_t wanted = std::string::npos;
    // Until the head is complete, wanted is npos and just the size cap applies. With the blank
    // line found at 100 and a content length of 20, it becomes 100 + 4 + 20 = 124.
    while (request.size() < std::min(wanted, kMaxRequestBytes)) {
        const ssize_t got = recv(connection.Get(), buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, got);
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos || wanted != std::string::npos) continue;
        const std::string head = ToLower(request.substr(0, headEnd));
        const size_t length = head.find("content-length:");
        // The 15 is the length of "content-length:". When that header is the last one, no '\r'
        // follows and the count comes out huge, which substr cuts to the end of the head.
        wanted = headEnd + 4 +
                 (length == std::string::npos
                      ? 0
                      : ParseInt(Trim(head.substr(length + 15, head.find('\r', length) - length - 15))).value_or(0));
    }
    return request;
}

}  // namespace

FaultyService::FaultyService() : listening(Sockets::Open(SOCK_STREAM)) {
    // Port 0 lets the system choose a free port, which getsockname then reads back for the URL.
    Sockets::Bind(listening, "127.0.0.1", 0);
    Sockets::Check(listen(listening.Get(), SOMAXCONN));
    sockaddr_in address{};
    socklen_t length = sizeof address;
    Sockets::Check(getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&address), &length));
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // Started last, because Serve uses the listening socket at once.
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

FaultyService::~FaultyService() {
    thread.request_stop();
    thread.join();
}

void FaultyService::Answer(const std::string& path, Response response) {
    const std::scoped_lock lock(mutex);
    // std::move is just a cast here, so the method is still there to be copied into the key. A
    // second answer for the same path and method replaces the first.
    answers[{path, response.method}] = std::move(response);
}

std::vector<FaultyService::Call> FaultyService::Calls() const {
    const std::scoped_lock lock(mutex);
    return calls;
}

int FaultyService::CountCalls(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(calls, [&](const Call& call) { return call.target.starts_with(path); }));
}

void FaultyService::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = listening.Get(), .events = POLLIN};
        // The timeout bounds how long an idle service takes to notice a stop request.
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        FileDescriptor connection(accept4(listening.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection) continue;
        const std::string request = ReadRequest(connection);
        const std::vector<std::string> words = Split(request.substr(0, request.find('\r')), ' ');
        if (words.size() != 3) continue;
        const size_t headersStart = std::min(request.size(), request.find("\r\n") + 2);
        const size_t bodyStart = std::min(request.size(), request.find("\r\n\r\n") + 4);
        const Call call{words[0], words[1], request.substr(bodyStart),
                        request.substr(headersStart, bodyStart - headersStart)};
        {
            // Recorded before the reply goes out, so a client that has its answer can count on
            // finding its call here.
            const std::scoped_lock lock(mutex);
            calls.push_back(call);
        }
        Reply(std::move(connection), call);
    }
}

void FaultyService::Reply(FileDescriptor connection, const Call& call) {
    Response answer{.status = 404, .body = R"({"error": {"code": "NOT_FOUND", "message": "No such path."}})"};
    {
        const std::scoped_lock lock(mutex);
        // The last match wins, and the map's order makes that the most specific one: "/a" sorts
        // before "/a/b", and an empty method before "GET".
        for (const auto& [key, given] : answers)
            if (call.target.starts_with(key.first) && (given.method.empty() || given.method == call.method))
                answer = given;
        // Keeping the descriptor leaves the connection open and unanswered for as long as the
        // service lives.
        if (answer.fault == Response::Fault::Hang) return hanging.push_back(std::move(connection));
    }
    std::this_thread::sleep_for(answer.delay);
    const bool drop = answer.fault == Response::Fault::DropMidway;
    const std::string body = drop ? answer.body.substr(0, answer.body.size() / 2) : answer.body;
    // The length header gives the full size even when half the body is sent, so the client can
    // tell that the answer broke off: 10 bytes promised, 5 sent.
    const std::string reply =
        fmt::format("HTTP/1.1 {} Answer\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    answer.status, answer.contentType, answer.body.size(), body);
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with SIGPIPE.
    send(connection.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace gravlin
