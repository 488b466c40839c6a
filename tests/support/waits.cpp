#include "support/waits.h"

#include <chrono>
#include <thread>

#include "platform/storage/files.h"

namespace gravlin {

bool AwaitInRealTime(const std::function<bool()>& condition, double limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool AwaitFile(const std::filesystem::path& path, double limitSeconds) {
    return AwaitInRealTime([&] { return Files::Exists(path); }, limitSeconds);
}

}  // namespace gravlin
