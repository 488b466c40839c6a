/*
 * Walks the system's list of interface addresses with a visitor: List collects the IPv4 ones, and
 * CanReach looks for an interface other than loopback that is up. Nothing is sent, so a true from
 * CanReach does not mean that the host answers.
 */
#include "platform/net/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "platform/net/url.h"

namespace gravlin::NetworkInterfaces {
namespace {

template <class Visitor>
void ForEachAddress(Visitor visit) {
    ifaddrs* first = nullptr;
    // On failure the visitor is not called, so List comes back empty and CanReach is false for an
    // address beyond this machine.
    if (getifaddrs(&first) != 0) return;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        // Both flags are needed: an interface can be switched on and still have no link, as with
        // an unplugged cable.
        const bool isUp = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        visit(*entry->ifa_addr, isUp, (entry->ifa_flags & IFF_LOOPBACK) != 0);
    }
}

}  // namespace

std::vector<InterfaceAddress> List() {
    std::vector<InterfaceAddress> addresses;
    ForEachAddress([&](const sockaddr& address, bool isUp, bool isLoopback) {
        if (address.sa_family != AF_INET) return;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
        addresses.push_back({text, isUp, isLoopback});
    });
    return addresses;
}

bool CanReach(std::string_view url) {
    const std::optional<WebAddress> target = Url::Parse(url);
    if (!target) return false;
    if (target->IsLoopback()) return true;
    bool isOnNetwork = false;
    ForEachAddress([&](const sockaddr& address, bool isUp, bool isLoopback) {
        isOnNetwork |= isUp && !isLoopback && (address.sa_family == AF_INET || address.sa_family == AF_INET6);
    });
    return isOnNetwork;
}

}  // namespace gravlin::NetworkInterfaces
