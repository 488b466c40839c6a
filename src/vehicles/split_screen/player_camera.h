#pragma once

#include "platform/scene/component.h"

namespace gravlin {

/// Says whose view the camera on its object is.
class PlayerCamera : public Component {
public:
    int playerId = 0;  ///< 2 is player 2; anything else follows player 1
};

}  // namespace gravlin
