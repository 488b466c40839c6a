#pragma once

#include <filesystem>
#include <functional>

namespace gravlin {

/// Waits in real time for something that another process or thread brings about. False if it still does not hold
/// after `limitSeconds`, so that the test fails with its own message instead of hanging.
bool AwaitInRealTime(const std::function<bool()>& condition, double limitSeconds = 10);

/// As `AwaitInRealTime`, for a file that another process makes.
bool AwaitFile(const std::filesystem::path& path, double limitSeconds = 10);

}  // namespace gravlin
