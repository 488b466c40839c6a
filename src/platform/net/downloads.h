#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/result.h"
#include "platform/render/image.h"
#include "platform/scene/routine.h"

/// Media from the web, bounded in size and decoded away from the frame.
namespace gravlin::Http {

RoutineOf<Result<Image>> DownloadImage(std::string url);
RoutineOf<Result<std::shared_ptr<const AudioClip>>> DownloadMp3(std::string url, std::string clipName);

}  // namespace gravlin::Http
