#pragma once

#include <filesystem>

namespace gravlin {

/// A temporary home with its own XDG folders, which this process and its children use until it goes.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace gravlin
