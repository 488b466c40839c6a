/*
 * Makes textures, and reads a render texture back through the current graphics device if there is
 * one.
 */
#include "platform/render/texture.h"

#include "platform/render/graphics.h"

namespace gravlin {

// The base gets an empty image, so the size lives here, at least 1 pixel each way.
RenderTexture::RenderTexture(int width, int height)
    : Texture({}, {.repeat = false, .mipmaps = false}), width(std::max(width, 1)), height(std::max(height, 1)) {}

std::optional<Image> RenderTexture::ReadPixels() const {
    Graphics* graphics = Graphics::Current();
    if (!graphics) return std::nullopt;
    return graphics->Read(*this);
}

std::shared_ptr<Texture> MakeTexture(Image image, Sampling sampling) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

}  // namespace gravlin
