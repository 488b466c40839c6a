#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

/// One IPv4 address of one of this machine's network interfaces.
struct InterfaceAddress {
    std::string address;  ///< dotted
    bool isUp = false;
    bool isLoopback = false;
};

namespace NetworkInterfaces {

/// In the order that the system lists them.
std::vector<InterfaceAddress> List();

/// Whether a request to the address is worth trying: it is on this machine, or the machine is on a network.
bool CanReach(std::string_view url);

}  // namespace NetworkInterfaces
}  // namespace gravlin
