#pragma once

#include <memory>

#include "platform/render/image.h"

namespace gravlin {

class OverlayList;
class RenderTexture;

/// Draws the scene's cameras and the overlay. It needs an OpenGL ES 3 context that is current for all its life;
/// a process that draws nothing never makes one.
class Graphics {
public:
    enum class Output { Window, Offscreen };

    struct Statistics {
        int views = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit Graphics(Output output);
    ~Graphics();

    /// Null when the process does not draw.
    static Graphics* Current();

    void DrawFrame(const OverlayList& overlay);
    /// Waits until what has been drawn is complete.
    void Finish();
    /// The frame last drawn.
    Image ReadFrame();
    Image Read(const RenderTexture& texture);

    /// Of the frame last drawn.
    const Statistics& Stats() const;
    /// MB; 0 when the driver does not say.
    int Memory() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace gravlin
