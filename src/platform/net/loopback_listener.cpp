/*
 * Listens on a loopback port for the browser's redirect and passes it on as a whole address. The
 * constructor checks the prefix, binds the socket and rewrites the prefix if another port had to
 * be taken. Poll then looks for one request at a time: a matching one goes to the caller together
 * with its open connection, and another is answered with 404 here.
 */
#include "platform/net/loopback_listener.h"

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/net/sockets.h"

namespace gravlin {
namespace {

WebAddress LoopbackAddress(const std::string& prefix) {
    const std::optional<WebAddress> address = Url::Parse(prefix);
    if (!address || address->isSecure || !address->IsLoopback())
        throw std::system_error(EADDRNOTAVAIL, std::generic_category(), prefix);
    return *address;
}

/// Takes the port that the kernel hands out into `address` when `port` allows it and its own is taken.
FileDescriptor Listen(WebAddress& address, LoopbackListener::Port port) {
    FileDescriptor listening = Sockets::Open(SOCK_STREAM);
    // Lets the port be bound again while connections of an earlier listener are still in
    // TIME_WAIT.
    Sockets::SwitchOn(listening, SO_REUSEADDR);
    const std::string host = address.host == "localhost" ? "127.0.0.1" : address.host;
    try {
        Sockets::Bind(listening, host, address.port);
    } catch (const std::system_error& error) {
        if (port == LoopbackListener::Port::Exact || error.code() != std::errc::address_in_use) throw;
        // Port 0 leaves the choice to the kernel, so the number has to be read back and turned
        // from network to host byte order.
        Sockets::Bind(listening, host, 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        Sockets::Check(getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&bound), &length));
        address.port = ntohs(bound.sin_port);
    }
    Sockets::Check(listen(listening.Get(), SOMAXCONN));
    return listening;
}

/// The page is far smaller than a socket's buffer, so one send takes all of it.
void Respond(const FileDescriptor& browser, std::string_view status, std::string_view page) {
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, page.size(), page);
    send(browser.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace

void LoopbackRequest::Answer(std::string_view page) {
    Respond(browser, "200 OK", page);
    browser = FileDescriptor();
}

LoopbackListener::LoopbackListener(const std::string& prefix, Port port)
    : address(LoopbackAddress(prefix)), prefix(prefix), socket(Listen(address, port), "\r\n\r\n") {
    if (address.port != LoopbackAddress(prefix).port)
        this->prefix = fmt::format("http://{}:{}{}", address.host, address.port, address.path);
}

std::optional<LoopbackRequest> LoopbackListener::Poll() {
    std::optional<MessageSocket::Message> request = socket.Poll();
    if (!request) return std::nullopt;
    // The first line, such as "GET /done?x=1 HTTP/1.1", gives three words; the second is the
    // target, which has to begin with the prefix's path.
    const std::vector<std::string> words = Split(request->text.substr(0, request->text.find('\r')), ' ');
    if (words.size() != 3 || words[0] != "GET" || !words[1].starts_with(address.path)) {
        Respond(request->sender, "404 Not Found", "");
        return std::nullopt;
    }
    return LoopbackRequest(std::move(request->sender),
                           fmt::format("http://{}:{}{}", address.host, address.port, words[1]));
}

}  // namespace gravlin
