#include "tavrimo_local/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform_client/rooms/room_api_records.h"

namespace gravlin::TavrimoLocal {
namespace {

constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr size_t kThreads = 32;  ///< each open connection holds one
constexpr size_t kRequestsPerConnection = 1000;

Request Convert(const httplib::Request& raw) {
    constexpr std::string_view kBearer = "Bearer ";
    Request request{.fields = {raw.params.begin(), raw.params.end()},
                    .body = raw.body,
                    .host = raw.get_header_value("Host"),
                    .callerAddress = raw.remote_addr};
    for (size_t group = 1; group < raw.matches.size(); ++group) request.captures.push_back(raw.matches[group]);
    if (const std::string header = raw.get_header_value("Authorization"); header.starts_with(kBearer))
        request.bearer = header.substr(kBearer.size());
    return request;
}

Reply Refuse(const Refusal& refusal) {
    const TavrimoIntegration::ErrorResponseEnvelope envelope{{refusal.code, refusal.message, refusal.status >= 500}};
    return {.status = refusal.status, .body = ToJson(envelope)};
}

Reply Run(const WebServer::Handler& handler, const Request& request) try {
    return handler(request);
} catch (const Refusal& refusal) {
    return Refuse(refusal);
} catch (const std::exception& error) {
    return Refuse({500, "INTERNAL_ERROR", error.what()});
}

httplib::Server::Handler Adapt(WebServer::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Run(handler, Convert(request));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    };
}

}  // namespace

std::string Request::Field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

WebServer::WebServer() : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server->set_payload_max_length(kMaxBodyBytes);
    server->set_keep_alive_max_count(kRequestsPerConnection);
    server->set_tcp_nodelay(true);
    // The library's default would let a second copy share the port, and each would know half of the rooms.
    server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

WebServer::~WebServer() = default;

void WebServer::Get(const std::string& pattern, Handler handler) {
    GetConcurrently(pattern, InTurn(std::move(handler)));
}

void WebServer::Post(const std::string& pattern, Handler handler) {
    server->Post(pattern, Adapt(InTurn(std::move(handler))));
}

void WebServer::Delete(const std::string& pattern, Handler handler) {
    server->Delete(pattern, Adapt(InTurn(std::move(handler))));
}

void WebServer::GetConcurrently(const std::string& pattern, Handler handler) {
    server->Get(pattern, Adapt(std::move(handler)));
}

WebServer::Handler WebServer::InTurn(Handler handler) {
    return [this, handler = std::move(handler)](const Request& request) {
        const std::scoped_lock lock(turn);
        return handler(request);
    };
}

Result<int> WebServer::Bind(const std::string& address, int port) {
    const int bound = port == 0 ? server->bind_to_any_port(address) : server->bind_to_port(address, port) ? port : -1;
    if (bound < 0) return Failure{fmt::format("cannot listen on {}:{}", address, port)};
    return bound;
}

void WebServer::Serve() {
    server->listen_after_bind();
}

}  // namespace gravlin::TavrimoLocal
