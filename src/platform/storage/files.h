#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace gravlin::Files {

enum class Access { Everyone, OwnerOnly };

/// The whole file, text or bytes. A file larger than `maxBytes` is refused.
Result<std::string> Read(const std::filesystem::path& path, size_t maxBytes = 64 << 20);
/// Makes the folders, writes beside the target and renames, so the file is always either the old one or the new one.
Status Write(const std::filesystem::path& path, std::string_view content, Access access = Access::Everyone);
/// Renames a file that cannot be used to an unused name ending in ".damaged", and returns that name.
Result<std::filesystem::path> SetAside(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

}  // namespace gravlin::Files
