#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/component.h"

namespace gravlin {

class Texture;
class VideoStream;

/// Puts a texture on an object's mesh renderer, in a material of its own, and on its interface picture.
void ShowOnSurface(SceneObject& surface, const std::shared_ptr<Texture>& texture);

/// Loops a video, without sound, on its object's surface. Until the first frame is there the old picture stays.
class VideoPlayer : public Component {
public:
    void Play(const std::filesystem::path& mp4);

private:
    void OnFrame() override;

    std::shared_ptr<VideoStream> stream;
    bool isShowing = false;
};

}  // namespace gravlin
