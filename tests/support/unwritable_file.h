#pragma once

#include <filesystem>

namespace gravlin {

/// An empty file that no process may open for writing while this lives, root's included, as on a read-only mount.
class UnwritableFile {
public:
    explicit UnwritableFile(std::filesystem::path path);
    UnwritableFile(const UnwritableFile&) = delete;
    ~UnwritableFile();

    /// Whether this system lets the file be made so; a test that needs it asserts it.
    bool RefusesWriting() const;

private:
    void SetImmutable(bool immutable) const;

    std::filesystem::path path;
};

}  // namespace gravlin
