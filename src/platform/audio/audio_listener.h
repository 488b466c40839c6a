#pragma once

#include "platform/scene/component.h"

namespace gravlin {

/// A pair of ears, usually on a camera. A sound is heard from the nearest one; with none, every sound plays flat.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gravlin
