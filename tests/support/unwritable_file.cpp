#include "support/unwritable_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <stdexcept>

#include "platform/os/file_descriptor.h"
#include "platform/storage/files.h"

namespace gravlin {

UnwritableFile::UnwritableFile(std::filesystem::path path) : path(std::move(path)) {
    std::filesystem::create_directories(this->path.parent_path());
    if (!Files::Write(this->path, "")) throw std::runtime_error("cannot make " + this->path.string());
    std::filesystem::permissions(this->path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    // Root writes whatever the mode says, but not to an immutable file.
    SetImmutable(true);
}

UnwritableFile::~UnwritableFile() {
    SetImmutable(false);
}

bool UnwritableFile::RefusesWriting() const {
    return !FileDescriptor(open(path.c_str(), O_WRONLY | O_CLOEXEC));
}

/// Only root may, and only where the file system keeps the flag; elsewhere the mode does the work.
void UnwritableFile::SetImmutable(bool immutable) const {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    int flags = 0;
    if (!file || ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) != 0) return;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(file.Get(), FS_IOC_SETFLAGS, &flags);
}

}  // namespace gravlin
