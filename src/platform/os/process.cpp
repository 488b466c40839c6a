/*
 * Asks the system for environment variables and the size of physical memory.
 */
#include "platform/os/process.h"

#include <unistd.h>

#include <cstdlib>

namespace gravlin::Process {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

int SystemMemoryMegabytes() {
    // Bytes shifted down to MiB: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace gravlin::Process
