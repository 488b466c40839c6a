#pragma once

#include <filesystem>

#include "platform/core/result.h"
#include "platform/scene/routine.h"
#include "platform_client/ads/ad_records.h"

namespace gravlin {
class Texture;
}

namespace gravlin::TavrimoAds {

/// An ad that is ready to show.
struct AdData {
    TavrimoAdCandidate Candidate;
    std::shared_ptr<gravlin::Texture> Texture;  ///< none for a video
    std::filesystem::path LocalFilePath;
    bool IsVideo = false;
};

/// Makes the media folder, and deletes the files in it that are more than three days old.
void CleanOldCache(const std::filesystem::path& folder);

/// Takes the creative from the media folder, or downloads it into it.
RoutineOf<Result<AdData>> DownloadOrLoadAdContent(TavrimoAdCandidate candidate, std::filesystem::path folder);

}  // namespace gravlin::TavrimoAds
