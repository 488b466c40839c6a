#pragma once

#include "gameplay/cameras/camera_smooth_follow.h"

namespace gravlin {

/// Sets the chase camera on its object up for each new car: as far back and as high as the car's size needs, and
/// already in place when the first picture is drawn.
class ChaseFraming : public Component {
private:
    void OnAfterFrame() override;
    static void Fit(CameraSmoothFollow& follow);

    Ref<SceneObject> framed;
};

}  // namespace gravlin
