/*
 * Reads and replaces whole files, and turns system errors into readable failures. `Write` fills a
 * uniquely named temporary file and renames it over the target, while `SetAside` renames a file
 * out of the way. The reason for most failures comes from `errno`, so `FailureOf` has to be called
 * before anything else can change it.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace gravlin::Files {
namespace {

namespace fs = std::filesystem;

// The default reason is evaluated anew at each call, so it describes the error current at that
// moment.
Failure FailureOf(std::string_view action, const fs::path& path, std::string_view reason = std::strerror(errno)) {
    return {fmt::format("cannot {} '{}': {}", action, path.string(), reason)};
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // An interrupted write is tried again, and a short one continues with the rest: 4 of 10
        // bytes written leaves 6 for the next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

Result<std::string> Read(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return FailureOf("read", path, error.message());
    if (size > maxBytes) return FailureOf("read", path, "the file is too large");
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    std::string content(size, '\0');
    // A file that has shrunk since its size was taken gives too few bytes and counts as a failure.
    if (!file || std::fread(content.data(), 1, size, file.get()) != size) return FailureOf("read", path);
    return content;
}

Status Write(const fs::path& path, std::string_view content, Access access) {
    std::error_code ignored;  // a missing folder shows in the next step
    fs::create_directories(path.parent_path(), ignored);
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    // `mkostemp` replaces the X's in place, so the string then holds the real name.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return FailureOf("write", path);
    // `mkostemp` creates the file for its owner only, so just the wider access needs a change,
    // made before the file appears under its final name.
    const bool written =
        WriteAll(descriptor, content) && (access == Access::OwnerOnly || fchmod(descriptor, 0644) == 0);
    // Closing comes first in the condition so that the descriptor is released even when writing
    // failed.
    if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return {};
    // The message is built before `unlink`, which may overwrite `errno`.
    const Failure failure = FailureOf("write", path);
    unlink(temporary.c_str());
    return failure;
}

Result<fs::path> SetAside(const fs::path& path) {
    fs::path target = path.string() + ".damaged";
    // For `a.db` the names tried are `a.db.damaged`, `a.db.2.damaged` and so on, since a rename
    // would replace an existing file.
    for (int number = 2; Exists(target); ++number) target = fmt::format("{}.{}.damaged", path.string(), number);
    if (std::rename(path.c_str(), target.c_str()) != 0) return FailureOf("set aside", path);
    return target;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace gravlin::Files
