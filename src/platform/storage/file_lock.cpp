#include "platform/storage/file_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace gravlin {

Result<bool> FileLock::TryTake() {
    if (file) return true;
    std::error_code ignored;  // a missing folder shows when the file is opened
    std::filesystem::create_directories(path.parent_path(), ignored);
    FileDescriptor opened(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // A lock needs no writing, and a file that refuses it (read-only, or on a read-only mount) locks as well. Writing
    // is asked for first where it is allowed, as a network file system locks only files open for it.
    if (!opened && (errno == EACCES || errno == EPERM || errno == EROFS))
        opened = FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!opened) return Failure{fmt::format("cannot open '{}': {}", path.string(), std::strerror(errno))};
    // A lock of the open file, not of the process, so that two holders in one process exclude each other too.
    int taken;
    while ((taken = flock(opened.Get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (taken == 0) {
        file = std::move(opened);
        return true;
    }
    if (errno == EWOULDBLOCK) return false;
    return Failure{fmt::format("cannot lock '{}': {}", path.string(), std::strerror(errno))};
}

}  // namespace gravlin
