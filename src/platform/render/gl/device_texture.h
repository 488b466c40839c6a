#pragma once

#include <cmath>

#include "platform/render/gl/frame_buffer.h"
#include "platform/render/texture.h"

namespace gravlin::gl {

/// A render texture's side of the device.
struct DeviceTarget : DeviceCopy::Data {
    explicit DeviceTarget(Size size);

    static DeviceTarget& Of(const RenderTexture& texture);
    bool IsLive() const { return buffer.name.IsLive(); }

    FrameBuffer buffer;
    int64_t drawnInFrame = -1;
    double drawnAt = -INFINITY;  ///< real time, s
    bool shown = false;          ///< bound for drawing since its cameras last drew
};

/// Sends the texture to the device if it is new or has changed. Null binds plain white.
void BindTexture(int unit, const Texture* texture);
/// Sets up the bound texture.
void ApplySampling(Sampling sampling);

}  // namespace gravlin::gl
