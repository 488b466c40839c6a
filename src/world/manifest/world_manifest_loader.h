#pragma once

#include <filesystem>

#include "world/manifest/world_manifest_dto.h"

/// Reads, writes and checks manifests. A failure is one error line on the log and a result of none or false.
namespace gravlin::Morvenda::WorldManifest::WorldManifestLoader {

std::optional<WorldManifestDto> LoadFromFile(const std::filesystem::path& path);
/// Does not validate.
std::optional<WorldManifestDto> LoadFromJson(std::string_view json);
/// Both stamp the manifest's `updated_at` with the present time.
std::string SaveToJson(WorldManifestDto& manifest);
void SaveToFile(WorldManifestDto& manifest, const std::filesystem::path& path);
bool Validate(const WorldManifestDto* manifest);

}  // namespace gravlin::Morvenda::WorldManifest::WorldManifestLoader
