#include "playtest/harness/own_network.h"

#include <unistd.h>

#include <system_error>
#include <vector>

#include "platform/os/process.h"

namespace gravlin {
namespace {

constexpr const char* kMark = "GRAVLIN_OWN_NETWORK";
constexpr const char* kSetUp = R"(PATH=$PATH:/usr/sbin; ip link set lo up && ip route add default dev lo && exec "$@")";

}  // namespace

bool IsInOwnNetwork() {
    return Process::Environment(kMark).has_value();
}

void RestartInOwnNetwork(std::span<char*> command) {
    // Root may make a network namespace as it is. Anyone else needs a user namespace to be root in, which the
    // kernel refuses inside a chroot, so root does without one.
    std::vector<const char*> arguments{"unshare", "--net", "sh", "-c", kSetUp, "sh"};
    if (geteuid() != 0) arguments.insert(arguments.begin() + 1, "--map-root-user");
    arguments.insert(arguments.end(), command.begin(), command.end());
    arguments.push_back(nullptr);
    setenv(kMark, "1", 1);
    execvp(arguments[0], const_cast<char* const*>(arguments.data()));
    throw std::system_error(errno, std::generic_category(), "cannot make a network namespace");
}

}  // namespace gravlin
