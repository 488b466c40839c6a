#pragma once

#include <sys/socket.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/random.h"
#include "platform/os/file_descriptor.h"

namespace gravlin {

/// What a bad network does to each datagram, in each direction on its own.
struct LinkWeather {
    double delaySeconds = 0;   ///< one way
    double jitterSeconds = 0;  ///< added to the delay, evenly spread; it also reorders
    float lossRate = 0;
    float duplicateRate = 0;
    float reorderRate = 0;  ///< held back by another delay besides
    bool isCut = false;     ///< nothing gets through at all
};

/// Stands between UDP clients and a server on loopback, on a thread of its own, and carries their datagrams through
/// the weather it is given. Every client gets its own socket towards the server, so the server sees them apart.
class UdpRelay {
public:
    /// Listens on a free loopback port. The seed makes the weather repeat.
    UdpRelay(uint16_t serverPort, LinkWeather weather, uint64_t seed = 1);
    UdpRelay(const UdpRelay&) = delete;
    ~UdpRelay();

    uint16_t Port() const { return port; }
    void SetWeather(const LinkWeather& next);

    struct Tally {
        uint64_t forwarded = 0;
        uint64_t dropped = 0;
        uint64_t duplicated = 0;
    };
    Tally Counts() const;

private:
    struct Datagram {
        double due = 0;  ///< s on the relay's clock
        int fromSocket = -1;
        std::vector<uint8_t> bytes;
        sockaddr_storage to{};
        socklen_t toLength = 0;
    };
    struct Client {
        FileDescriptor upstream;
        sockaddr_storage address{};
        socklen_t addressLength = 0;
    };

    void Run();
    void ReadFrom(int socket, bool isFromClient);
    void Schedule(int socket, std::vector<uint8_t> bytes, const sockaddr_storage& to, socklen_t toLength);
    void SendDue();
    Client& ClientAt(const sockaddr_storage& address, socklen_t length);
    double Now() const;

    uint16_t serverPort;
    uint16_t port = 0;
    FileDescriptor listening;
    std::map<std::vector<uint8_t>, Client> clients;  ///< by the client's address bytes
    std::vector<Datagram> queue;

    mutable std::mutex mutex;  ///< guards the weather and the tally
    LinkWeather weather;
    Tally tally;
    Random random;

    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace gravlin
