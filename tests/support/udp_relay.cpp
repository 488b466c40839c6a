/*
 * Carries UDP datagrams between clients and a server on loopback, losing, doubling and delaying
 * them on the way. One thread does the forwarding: it polls the sockets, queues what arrives with
 * a due time, and sends what has come due. The clients and the queue belong to that thread and
 * take no lock; the weather and the tally are shared with callers under the mutex.
 */
#include "support/udp_relay.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/net/sockets.h"

namespace gravlin {
namespace {

constexpr size_t kLargestDatagram = 65536;
constexpr double kLongestSleep = 0.005;      ///< s; keeps the delays true to a few milliseconds
constexpr double kReorderExtraSeconds = 0.03;  ///< on top of the jitter, for a datagram that is held back

// The address bytes include the port, so two clients on one host get different keys.
std::vector<uint8_t> KeyOf(const sockaddr_storage& address, socklen_t length) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&address);
    return {bytes, bytes + length};
}

}  // namespace

UdpRelay::UdpRelay(uint16_t serverPort, LinkWeather weather, uint64_t seed)
    : serverPort(serverPort), listening(Sockets::Open(SOCK_DGRAM)), weather(weather), random(seed) {
    // Port 0 lets the system pick a free one, which getsockname then tells.
    Sockets::Bind(listening, "127.0.0.1", 0);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    Sockets::Check(getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&bound), &length));
    port = ntohs(bound.sin_port);
    // Started last, because Run uses the sockets set up above.
    thread = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay() {
    // Run sees the flag after its current round, as its poll lasts 5 ms at most. Datagrams still
    // queued are not sent.
    stopping = true;
    thread.join();
}

void UdpRelay::SetWeather(const LinkWeather& next) {
    const std::scoped_lock lock(mutex);
    weather = next;
}

UdpRelay::Tally UdpRelay::Counts() const {
    const std::scoped_lock lock(mutex);
    return tally;
}

double UdpRelay::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void UdpRelay::Run() {
    std::vector<pollfd> watched;
    while (!stopping) {
        // Built anew each round, since ReadFrom may have added a client.
        watched = {{listening.Get(), POLLIN, 0}};
        for (const auto& [key, client] : clients) watched.push_back({client.upstream.Get(), POLLIN, 0});
        double wait = kLongestSleep;
        for (const Datagram& datagram : queue) wait = std::min(wait, datagram.due - Now());
        // Poll takes whole milliseconds, so 0.0047 s becomes 4. An overdue datagram makes the wait
        // negative, which poll would take as no time limit; it is raised to 0.
        poll(watched.data(), watched.size(), static_cast<int>(std::max(wait, 0.0) * 1000));
        for (const pollfd& each : watched)
            if (each.revents & POLLIN) ReadFrom(each.fd, each.fd == listening.Get());
        SendDue();
    }
}

void UdpRelay::ReadFrom(int socket, bool isFromClient) {
    std::vector<uint8_t> buffer(kLargestDatagram);
    for (;;) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t size =
            recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        // Zero is a valid size, an empty datagram, and is carried on like the others.
        if (size < 0) return;
        std::vector<uint8_t> bytes(buffer.begin(), buffer.begin() + size);
        if (isFromClient) {
            const Client& client = ClientAt(from, fromLength);
            const sockaddr_in server = Sockets::Address("127.0.0.1", serverPort);
            sockaddr_storage to{};
            std::memcpy(&to, &server, sizeof server);
            Schedule(client.upstream.Get(), std::move(bytes), to, sizeof server);
        } else {
            // The socket that a reply arrives on tells which client it is for. It leaves through
            // the listening socket, so the client sees it come from the port it wrote to.
            const auto client = std::ranges::find_if(clients, [socket](const auto& entry) {
                return entry.second.upstream.Get() == socket;
            });
            if (client != clients.end())
                Schedule(listening.Get(), std::move(bytes), client->second.address, client->second.addressLength);
        }
    }
}

UdpRelay::Client& UdpRelay::ClientAt(const sockaddr_storage& address, socklen_t length) {
    // An address seen before keeps its socket, so the server sees one steady port for each client.
    const auto [entry, isNew] = clients.try_emplace(KeyOf(address, length));
    if (isNew) {
        entry->second.upstream = Sockets::Open(SOCK_DGRAM);
        Sockets::Bind(entry->second.upstream, "127.0.0.1", 0);
        entry->second.address = address;
        entry->second.addressLength = length;
    }
    return entry->second;
}

void UdpRelay::Schedule(int socket, std::vector<uint8_t> bytes, const sockaddr_storage& to, socklen_t toLength) {
    const std::scoped_lock lock(mutex);
    if (weather.isCut || random.Chance(weather.lossRate)) {
        ++tally.dropped;
        return;
    }
    const int copies = random.Chance(weather.duplicateRate) ? 2 : 1;
    tally.duplicated += copies - 1;
    for (int copy = 0; copy < copies; ++copy) {
        // Drawn for each copy, so a duplicate may overtake its twin. With a delay of 0.05, a
        // jitter of 0.01 and a draw of 0.5 this is 0.055 s, or 0.095 s when held back.
        double delay = weather.delaySeconds + weather.jitterSeconds * random.Value();
        if (random.Chance(weather.reorderRate)) delay += weather.jitterSeconds + kReorderExtraSeconds;
        queue.push_back({Now() + delay, socket, bytes, to, toLength});
    }
}

void UdpRelay::SendDue() {
    // Read once for both passes; with a later time, the erasing could take a datagram that the
    // loop had not sent.
    const double now = Now();
    const auto isDue = [now](const Datagram& datagram) { return datagram.due <= now; };
    for (const Datagram& datagram : queue) {
        if (!isDue(datagram)) continue;
        sendto(datagram.fromSocket, datagram.bytes.data(), datagram.bytes.size(), 0,
               reinterpret_cast<const sockaddr*>(&datagram.to), datagram.toLength);
        const std::scoped_lock lock(mutex);
        ++tally.forwarded;
    }
    std::erase_if(queue, isDue);
}

}  // namespace gravlin
