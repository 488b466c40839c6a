#pragma once

#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

enum class LightType { Sun, Point, Spot };

/// Shines along its object's forward axis. The first enabled sun casts the shadows and sets the sky: under the
/// horizon it is night, with a moon. Of the lamps, the dozen or so that matter most to a view shine in it.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;   ///< 1 lights a surface near it about as the noon sun does
    float range = 10;      ///< m at which a lamp has faded to nothing; it is at half strength halfway
    float spotAngle = 60;  ///< degrees across the whole cone, which softens towards its edge
    float halo = 0;        ///< m, radius of the glare drawn round a lamp; with range 0 it is only that, and cheap
};

}  // namespace gravlin
