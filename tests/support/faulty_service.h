#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/file_descriptor.h"

namespace gravlin {

/// A web service on loopback that answers each path with what a test tells it, faults included.
class FaultyService {
public:
    struct Response {
        enum class Fault { None, Hang, DropMidway };

        int status = 200;
        std::string body = "{}";
        std::string contentType = "application/json";
        Fault fault = Fault::None;
        std::chrono::milliseconds delay{0};  ///< before the answer is sent
        std::string method;                  ///< empty: whatever the method
    };

    struct Call {
        std::string method;
        std::string target;  ///< the path and the query
        std::string body;
        std::string headers;  ///< as sent, one a line
    };

    FaultyService();
    ~FaultyService();

    /// "http://127.0.0.1:port".
    const std::string& Url() const { return url; }
    /// For every request whose path begins with `path`, the longest such path winning, and one that names a method
    /// winning over one that does not; unknown paths get a 404.
    void Answer(const std::string& path, Response response);
    std::vector<Call> Calls() const;
    int CountCalls(const std::string& path) const;

private:
    void Serve(const std::stop_token& stop);
    void Reply(FileDescriptor connection, const Call& call);

    FileDescriptor listening;
    std::string url;
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Response> answers;  ///< by path and method
    std::vector<Call> calls;
    std::vector<FileDescriptor> hanging;
    std::jthread thread;
};

}  // namespace gravlin
