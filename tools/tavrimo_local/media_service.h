#pragma once

#include <filesystem>

#include "tavrimo_local/web_server.h"

namespace gravlin::TavrimoLocal {

/// Music, intros, avatars and ad creatives. `tavrimo-studio` makes each on its first request; the folder keeps it.
void AddMediaService(WebServer& server, const std::filesystem::path& folder);

/// Serves the house ads in turn and counts their impressions.
void AddAdService(WebServer& server, const std::string& publisherId);

}  // namespace gravlin::TavrimoLocal
