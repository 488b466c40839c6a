/*
 * Connects a video stream to its object's surface. Play resets isShowing, and OnFrame advances the
 * stream until it has a texture, then hands that over once; later frames are written into the same
 * texture.
 */
#include "platform/video/video_player.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/picture.h"
#include "platform/video/video_stream.h"

namespace gravlin {

void ShowOnSurface(SceneObject& surface, const std::shared_ptr<Texture>& texture) {
    if (MeshRenderer* renderer = surface.Get<MeshRenderer>()) {
        // The change goes into a copy, so other users of the same material keep their texture.
        Material material = renderer->MainMaterial() ? *renderer->MainMaterial() : Material{};
        material.texture = texture;
        renderer->SetMainMaterial(MakeMaterial(std::move(material)));
    }
    if (Picture* picture = surface.Get<Picture>()) picture->texture = texture;
}

void VideoPlayer::Play(const std::filesystem::path& mp4) {
    stream = VideoStream::Open(mp4);
    isShowing = false;
}

void VideoPlayer::OnFrame() {
    if (!stream) return;
    stream->Advance();
    if (isShowing || !stream->Output()) return;
    ShowOnSurface(Object(), stream->Output());
    isShowing = true;
}

}  // namespace gravlin
