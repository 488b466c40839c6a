/*
 * Rocks a plant by a sine of the scene time, worked out afresh from the rest pose each frame so
 * that no error builds up.
 */
#include "world/foliage/morvenda_foliage_wind.h"

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace gravlin::Morvenda::RoadBuilder {

void MorvendaFoliageWind::OnCreate() {
    rest = {Object().LocalPosition(), Object().LocalRotation()};
    phaseOffset = Random::Shared().Range(0, 10);
}

void MorvendaFoliageWind::OnAfterFrame() {
    constexpr Vec3 kShift{0.02f, 0, 0.01f};  // m at full sway
    constexpr Vec3 kLean{0, 2.5f, 1.25f};    // degrees at full sway
    const Camera* camera = Camera::Main();
    // A plant out of range freezes in its last swayed pose, not at rest; without a main camera the
    // distance check is skipped.
    if (camera && Distance(camera->Object().Position(), Object().Position()) > maxDistance) return;
    const float sway = amplitude * std::sin(Time::Now() * speed + phaseOffset);
    Object().SetLocalPose({rest.position + kShift * sway, rest.rotation * FromEuler(kLean * sway)});
}

}  // namespace gravlin::Morvenda::RoadBuilder
