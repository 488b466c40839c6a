/*
 * Moves manifests between files, JSON text and records. The file functions are thin layers over
 * the text ones, so parsing and stamping each happen in one place. Loading leaves validation to
 * the caller, who runs `Validate` before building.
 */
#include "world/manifest/world_manifest_loader.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/utc.h"
#include "platform/storage/files.h"

namespace gravlin::Morvenda::WorldManifest::WorldManifestLoader {

std::optional<WorldManifestDto> LoadFromFile(const std::filesystem::path& path) {
    if (!Files::Exists(path)) {
        Log::Error("[WorldManifest] File not found: {}", path.string());
        return std::nullopt;
    }
    const Result<std::string> text = Files::Read(path);
    if (!text) {
        Log::Error("[WorldManifest] Failed to load manifest: {}", text.Error());
        return std::nullopt;
    }
    return LoadFromJson(*text);
}

std::optional<WorldManifestDto> LoadFromJson(std::string_view json) {
    Result<WorldManifestDto> manifest = FromJson<WorldManifestDto>(json);
    if (!manifest) {
        Log::Error("[WorldManifest] Failed to parse JSON: {}", manifest.Error());
        return std::nullopt;
    }
    // The result is a local that is not const, so the whole manifest can be moved out instead of
    // copied.
    return std::move(*manifest);
}

std::string SaveToJson(WorldManifestDto& manifest) {
    // Stamped before the text is made, so that the caller's record and the saved text agree.
    manifest.updated_at = FormatUtc(UtcNow());
    return ToJson(manifest, JsonStyle::Indented);
}

void SaveToFile(WorldManifestDto& manifest, const std::filesystem::path& path) {
    // The text is made before the write is tried, so `updated_at` has changed even when the write
    // fails.
    if (const Status status = Files::Write(path, SaveToJson(manifest))) {
        Log::Info("[WorldManifest] Saved manifest to: {}", path.string());
    } else {
        Log::Error("[WorldManifest] Failed to save manifest: {}", status.Error());
    }
}

bool Validate(const WorldManifestDto* manifest) {
    // The null test must come first, as the later arms dereference the pointer. Only the first
    // fault found is reported.
    const char* fault = !manifest                      ? "Manifest is null"
                        : manifest->world_id.empty()   ? "world_id is required"
                        : manifest->world_name.empty() ? "world_name is required"
                                                       : nullptr;
    if (fault) {
        Log::Error("[WorldManifest] {}", fault);
        return false;
    }
    // A fresh record supplies the expected version, so it is kept in one place, the field's
    // default. Another version is only warned about and still passes.
    if (manifest->manifest_version != WorldManifestDto{}.manifest_version)
        Log::Warning("[WorldManifest] Unexpected manifest version: {}", manifest->manifest_version);
    return true;
}

}  // namespace gravlin::Morvenda::WorldManifest::WorldManifestLoader
