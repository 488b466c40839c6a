#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin {

struct AnimationPose {
    Vec4 shapeWeights{0};  ///< how far the mesh is blended towards each of its shapes
    Vec3 offset{0};        ///< m, in the mesh's space
};

/// A looping movement.
struct AnimationState {
    std::string name;
    float duration = 1;                              ///< s, at speed 1
    std::function<AnimationPose(float phase)> pose;  ///< phase runs from 0 to 1
};

/// Poses the meshes on and under its object. It does no work until one is drawn, so a crowd may have hundreds.
class Animator : public Component {
public:
    /// Shared between figures. The first plays until another is asked for.
    std::shared_ptr<const std::vector<AnimationState>> states;

    bool HasState(std::string_view name) const;
    std::string_view CurrentState() const;

    /// Blends into a state over `seconds`. An unknown state, or the current one, changes nothing.
    void CrossFade(std::string_view name, float seconds);

    float Speed() const { return speed; }
    void SetSpeed(float value);
    /// Sets how far the loops have run, to put figures out of step with each other.
    void SetClock(double seconds);

    AnimationPose Pose() const;

private:
    int IndexOf(std::string_view name) const;
    double Clock() const;

    float speed = 1;
    double clockAtChange = 0;  ///< s of animation when the speed last changed
    double timeAtChange = 0;   ///< game time, s

    int current = 0;
    AnimationPose fadeFrom;
    double fadeStart = 0;  ///< game time, s
    float fadeDuration = 0;
};

}  // namespace gravlin
