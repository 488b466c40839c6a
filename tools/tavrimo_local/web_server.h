#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace httplib {
class Server;
}

namespace gravlin::TavrimoLocal {

struct Request {
    std::vector<std::string> captures;          ///< the groups of the route's pattern
    std::map<std::string, std::string> fields;  ///< from the query and from a form
    std::string body;
    std::string bearer;
    std::string host;  ///< this service's address and port, as the caller knows them
    std::string callerAddress;

    /// Empty when absent.
    std::string Field(const std::string& name) const;
    std::string Origin() const { return "http://" + host; }
};

struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body = "{}";
    std::string location;

    static Reply Json(auto record) { return {.body = ToJson(std::move(record))}; }
    static Reply Redirect(std::string to) { return {.status = 302, .location = std::move(to)}; }
};

/// Thrown by a handler; the caller gets it in the platform's error envelope.
struct Refusal {
    int status;
    std::string code;
    std::string message;
};

template <class Record>
Record BodyOf(const Request& request) {
    const Result<Record> record = FromJson<Record>(request.body);
    if (!record) throw Refusal{400, "BAD_REQUEST", record.Error()};
    return *record;
}

/// Routes requests to handlers. They run one at a time, so the services need no locks of their own.
class WebServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    WebServer();
    ~WebServer();

    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    void Delete(const std::string& pattern, Handler handler);
    /// For a handler that is slow and shares nothing: it runs beside the others.
    void GetConcurrently(const std::string& pattern, Handler handler);

    /// Port 0 takes a free one. Gives the port taken.
    Result<int> Bind(const std::string& address, int port);
    void Serve();

private:
    Handler InTurn(Handler handler);

    std::unique_ptr<httplib::Server> server;
    std::mutex turn;
};

}  // namespace gravlin::TavrimoLocal
