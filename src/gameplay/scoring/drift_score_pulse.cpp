/*
 * Eases one excitement value towards 1 in a drift and back to 0 after it, and drives both the
 * object's scale and its label's colour from that value.
 */
#include "gameplay/scoring/drift_score_pulse.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"

namespace gravlin {
namespace {

constexpr float kBlendTime = 0.15f;  ///< s
constexpr float kThrobRate = 14;     ///< rad/s
constexpr float kThrobSize = 0.025f;

}  // namespace

void DriftScorePulse::OnFrame() {
    excitement = Approach(excitement, IsDrifting ? 1 : 0, Time::Delta() / kBlendTime);
    const float throb = 1 + static_cast<float>(std::sin(Time::Now() * kThrobRate));
    // The throb runs from 0 to 2, so at full excitement the scale swings between 1 and 1.05.
    Object().SetLocalScale(Vec3{1 + excitement * throb * kThrobSize});
    if (Label* label = Object().Get<Label>()) label->color = Lerp(restColor, driftColor, excitement);
}

}  // namespace gravlin
