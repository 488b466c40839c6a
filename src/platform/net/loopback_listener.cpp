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

FileDescriptor Listen(const WebAddress& address) {
    FileDescriptor listening = Sockets::Open(SOCK_STREAM);
    Sockets::SwitchOn(listening, SO_REUSEADDR);
    Sockets::Bind(listening, address.host == "localhost" ? "127.0.0.1" : address.host, address.port);
    Sockets::Check(listen(listening.Get(), SOMAXCONN));
    return listening;
}

/// The page is far smaller than a socket's buffer, so one send takes all of it.
void Answer(const FileDescriptor& browser, std::string_view status, std::string_view page) {
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, page.size(), page);
    send(browser.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackListener::LoopbackListener(const std::string& prefix, std::string page)
    : address(LoopbackAddress(prefix)), page(std::move(page)), socket(Listen(address), "\r\n\r\n") {}

std::optional<std::string> LoopbackListener::Poll() {
    const std::optional<MessageSocket::Message> request = socket.Poll();
    if (!request) return std::nullopt;
    const std::vector<std::string> words = Split(request->text.substr(0, request->text.find('\r')), ' ');
    if (words.size() != 3 || words[0] != "GET" || !words[1].starts_with(address.path)) {
        Answer(request->sender, "404 Not Found", "");
        return std::nullopt;
    }
    Answer(request->sender, "200 OK", page);
    return fmt::format("http://{}:{}{}", address.host, address.port, words[1]);
}

}  // namespace gravlin
