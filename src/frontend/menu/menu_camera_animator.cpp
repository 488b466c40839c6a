/*
 * Moves a camera smoothly from one named view to another. `CrossFade` picks the target and the
 * duration, `OnAfterFrame` advances the progress from 0 to 1, and `Blended` gives the view in
 * between. The field of view is corrected for the window's shape only when it is written to the
 * camera, so stored states stay independent of the window.
 */
#include "frontend/menu/menu_camera_animator.h"

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

/// A narrow window sees more above and below instead of losing the car at the side.
float WidenedFor(float aspect, float fieldOfView) {
    // At 4:3 the factor is 1.33, so 40 degrees become about 51.8. From 16:9 upwards the factor
    // stays 1.
    constexpr float kFramedAspect = 16.f / 9;
    return 2 * Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * std::max(kFramedAspect / aspect, 1.f)));
}

}  // namespace

void MenuCameraAnimator::OnCreate() {
    if (!states.empty()) origin = target = states.front();
}

void MenuCameraAnimator::CrossFade(const std::string& stateName, float blend) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    if (state == states.end() || stateName == target.name) return;
    // Starting from the view now on screen lets a fade be interrupted without a jump, so this must
    // precede the new target.
    origin = Blended();
    target = *state;
    seconds = blend * stateLength;
    // A fade of no length counts as finished, which keeps `OnAfterFrame` from dividing by zero.
    progress = seconds > 0 ? 0 : 1;
}

MenuCameraAnimator::State MenuCameraAnimator::Blended() const {
    const float t = Smooth(progress);
    return {{},
            {Lerp(origin.pose.position, target.pose.position, t), Slerp(origin.pose.rotation, target.pose.rotation, t)},
            Lerp(origin.fieldOfView, target.fieldOfView, t)};
}

void MenuCameraAnimator::OnAfterFrame() {
    if (progress < 1) progress += Time::Delta() / seconds;
    const State view = Blended();
    Object().SetPose(view.pose);
    if (auto* camera = Object().Get<Camera>()) camera->fieldOfView = WidenedFor(camera->Aspect(), view.fieldOfView);
}

}  // namespace gravlin
