#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {

/// A scene's weather. A scene without one has these defaults.
struct AtmosphereSettings {
    /// No sky: the sun is a plain key light, and glossy things mirror a room with strip lights.
    struct Room {
        Color ambient{0.45f, 0.45f, 0.5f, 1};
        Color backdrop{0.06f, 0.06f, 0.08f, 1};  ///< what distance fades to
    };

    float cloudCover = 0.45f;                  ///< 0 clear, 1 overcast
    float hazeDistance = 1100;                 ///< m at which a little over half of a thing's colour is lost
    Color groundColor{0.62f, 0.5f, 0.42f, 1};  ///< tints the light that bounces up
    float exposure = 1;                        ///< scales all light
    std::optional<Room> indoors{};
};

class Atmosphere : public Component, public AtmosphereSettings {};

}  // namespace gravlin
