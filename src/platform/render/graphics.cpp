#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/gl/device_texture.h"
#include "platform/render/gl/edge_smooth_pass.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/stretch_pass.h"
#include "platform/render/gl/view_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

using Purpose = gl::FrameBuffer::Purpose;

Graphics* current = nullptr;

gl::Size Scaled(gl::Size size, float scale) {
    return {std::max(RoundToInt(size.width * scale), 1), std::max(RoundToInt(size.height * scale), 1)};
}

/// The cameras that draw to a texture, or with null to the screen, less those that a later one covers entirely.
std::vector<Camera*> CamerasOf(const RenderTexture* target) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::Active()) {
        if (camera->target.get() != target) continue;
        if (camera->viewport == Viewport{}) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

/// A software renderer draws with several samples a pixel at well over twice the cost, however few they are, so
/// there the edges are smoothed afterwards instead. Lines thinner than a pixel break up a little more.
bool SmoothsAfterDrawing() {
    return Quality::Settings().samples > 1 && gl::IsSoftware();
}

}  // namespace

struct Graphics::Device {
    /// What a picture passes through on its way to its target when it is anti-aliased or scaled.
    struct Stages {
        std::optional<gl::FrameBuffer> sampled, scaled;
    };

    void DrawCameras(std::span<Camera* const> cameras, const gl::FrameBuffer& target, float scale, Stages& stages);
    gl::DeviceTarget& Refresh(const RenderTexture& texture);
    void RefreshShownTextures(const OverlayList& overlay);

    Output output = Output::Offscreen;
    gl::ViewRenderer views;
    gl::EdgeSmoothPass edgeSmoothing;
    gl::OverlayPass overlayPass;
    gl::StretchPass stretchPass;
    std::optional<gl::FrameBuffer> frame, window;
    const gl::FrameBuffer* shown = nullptr;  ///< the frame last drawn, which is the window's own when it can be
    Stages screenStages, textureStages;
    Statistics stats;
};

void Graphics::Device::DrawCameras(std::span<Camera* const> cameras, const gl::FrameBuffer& target, float scale,
                                   Stages& stages) {
    const bool smoothed = SmoothsAfterDrawing();
    const int samples = smoothed ? 1 : Quality::Settings().samples;
    const gl::Size size = Scaled(target.size, scale);
    const gl::FrameBuffer& resolved =
        size == target.size
            ? target
            : gl::FrameBuffer::Fit(stages.scaled, size, 1, samples == 1 ? Purpose::Stretching : Purpose::Drawing);
    const gl::FrameBuffer& canvas =
        samples == 1 && !smoothed ? resolved : gl::FrameBuffer::Fit(stages.sampled, size, samples);

    if (cameras.empty() || cameras.front()->viewport != Viewport{}) {
        (cameras.empty() ? target : canvas).Bind();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (cameras.empty()) return;
    for (const Camera* camera : cameras) views.Draw(*camera, canvas, stats);
    if (smoothed)
        edgeSmoothing.Draw(canvas, resolved);
    else if (&canvas != &resolved)
        canvas.CopyTo(resolved.name);
    if (&resolved != &target) stretchPass.Draw(resolved, target);
}

gl::DeviceTarget& Graphics::Device::Refresh(const RenderTexture& texture) {
    gl::DeviceTarget& target = gl::DeviceTarget::Of(texture);
    const std::vector<Camera*> cameras = CamerasOf(&texture);
    if (!cameras.empty() && std::exchange(target.drawnInFrame, Time::FrameCount()) != Time::FrameCount()) {
        target.drawnAt = Time::RealNow();
        DrawCameras(cameras, target.buffer, 1, textureStages);
    }
    return target;
}

/// One shown on a mesh is noticed as the mesh is drawn, and so follows a frame behind.
void Graphics::Device::RefreshShownTextures(const OverlayList& overlay) {
    for (const Camera* camera : Camera::Active()) {
        if (!camera->target) continue;
        auto* target = gl::LiveCopy<gl::DeviceTarget>(camera->target->device);
        if (target && Time::RealNow() - target->drawnAt < camera->target->showsFor) continue;
        const bool wasShown = target && std::exchange(target->shown, false);
        const auto showsIt = [&](const OverlayList::Run& run) { return run.texture == camera->target; };
        if (wasShown || std::ranges::any_of(overlay.Runs(), showsIt)) Refresh(*camera->target);
    }
}

Graphics::Graphics(Output output) : device(std::make_unique<Device>()) {
    device->output = output;
    current = this;
}

Graphics::~Graphics() {
    current = nullptr;
    device.reset();
    ++gl::contextSerial;
}

Graphics* Graphics::Current() {
    return current;
}

void Graphics::DrawFrame(const OverlayList& overlay) {
    device->stats = {};
    device->RefreshShownTextures(overlay);
    const gl::Size screen{Screen::Width(), Screen::Height()};
    const float scale = Quality::Settings().renderScale;
    // Cameras draw in the frame itself only when their picture has the screen's size and its edges are not smoothed
    // afterwards. Otherwise a window's frame is the window's own: copying a whole frame into it costs more than a
    // tenth of a frame without a GPU.
    const bool fullSize = Scaled(screen, scale) == screen;
    const bool onWindow = device->output == Output::Window && !(fullSize && !SmoothsAfterDrawing());
    if (onWindow) {
        if (!device->window || device->window->size != screen) device->window.emplace(gl::ContextsOwn{}, screen);
        device->shown = &*device->window;
    } else {
        device->shown = &gl::FrameBuffer::Fit(device->frame, screen, 1, fullSize ? Purpose::Drawing : Purpose::Stretched);
    }
    const gl::FrameBuffer& frame = *device->shown;
    device->DrawCameras(CamerasOf(nullptr), frame, scale, device->screenStages);
    device->overlayPass.Draw(overlay, frame);
    if (device->output == Output::Window && !onWindow) frame.CopyTo(0);
}

void Graphics::Finish() {
    glFinish();
}

Image Graphics::ReadFrame() {
    return device->shown ? device->shown->Read() : Image();
}

Image Graphics::Read(const RenderTexture& texture) {
    return device->Refresh(texture).buffer.Read();
}

const Graphics::Statistics& Graphics::Stats() const {
    return device->stats;
}

int Graphics::Memory() const {
    GLint kilobytes = 0;
    if (!gl::IsSoftware() && epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
    }
    return kilobytes / 1024;
}

}  // namespace gravlin
