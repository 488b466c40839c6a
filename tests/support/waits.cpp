/*
 * Polls for a file against a steady clock. The file is looked for before the deadline is, so a
 * limit of 0 still finds one that exists.
 */
#include "support/waits.h"

#include <chrono>
#include <thread>

#include "platform/storage/files.h"

namespace gravlin {

bool AwaitFile(const std::filesystem::path& path, double limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!Files::Exists(path)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace gravlin
