#pragma once

#include <filesystem>

#include "platform/core/result.h"
#include "platform/os/file_descriptor.h"

namespace gravlin {

/// A lock that processes share through a file, for data that several copies of the game keep in one folder. Whoever
/// holds it lets go when this object goes, or when its process ends in any way, so a copy that dies holding it
/// blocks nobody.
class FileLock {
public:
    /// The lock file is made when it is first taken.
    explicit FileLock(std::filesystem::path path) : path(std::move(path)) {}

    /// Never waits: true once this holds the lock, false while another holds it. A failure: it cannot be taken at all.
    Result<bool> TryTake();
    bool IsHeld() const { return bool(file); }
    void Release() { file = FileDescriptor(); }

private:
    std::filesystem::path path;
    FileDescriptor file;  ///< open while held
};

}  // namespace gravlin
