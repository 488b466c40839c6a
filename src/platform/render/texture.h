#pragma once

#include <memory>
#include <optional>

#include "platform/render/device_copy.h"
#include "platform/render/image.h"

namespace gravlin {

struct Sampling {
    bool repeat = true;   ///< else the edge pixels carry on
    bool smooth = true;   ///< else pixels show as squares
    bool mipmaps = true;  ///< turn off for a picture that changes often or is never shown small
};

/// An image that can be drawn. On a mesh, uv (0, 0) is its bottom left corner.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {}) : sampling(sampling), image(std::move(image)) {}
    virtual ~Texture() = default;

    virtual int Width() const { return image.width; }
    virtual int Height() const { return image.height; }

    const Image& Pixels() const { return image; }
    /// The image, to paint on or replace; the change shows from the next frame drawn.
    Image& Edit() {
        device.stale = true;
        return image;
    }

    const Sampling sampling;
    DeviceCopy device;

private:
    Image image;
};

/// A texture that cameras draw into. They do so only in a frame in which it is shown or read.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    int Width() const override { return width; }
    int Height() const override { return height; }

    float showsFor = 0;  ///< s for which a picture, once drawn, is good enough to go on showing

    /// What its cameras see now; nothing when the process does not draw.
    std::optional<Image> ReadPixels() const;

private:
    int width;
    int height;
};

std::shared_ptr<Texture> MakeTexture(Image image, Sampling sampling = {});

}  // namespace gravlin
