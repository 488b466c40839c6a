#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {

/// Makes the score label on its object glow and throb while points are coming in.
class DriftScorePulse : public Component {
public:
    Color restColor = kWhite;
    Color driftColor = kWhite;

    bool IsDrifting = false;

private:
    void OnFrame() override;

    float excitement = 0;  ///< 0 at rest to 1 in a drift
};

}  // namespace gravlin
