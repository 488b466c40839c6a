#pragma once

#include <filesystem>

namespace gravlin {

/// Waits in real time for a file that another process makes. False if it is still not there after `limitSeconds`, so
/// that the test fails with its own message instead of hanging.
bool AwaitFile(const std::filesystem::path& path, double limitSeconds = 10);

}  // namespace gravlin
