/*
 * Works out a figure's pose from the game clock whenever it is asked for, with no update per
 * frame. The phase comes from a clock that is rebased when the speed changes, and a fade blends
 * from a pose frozen at its start.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace gravlin {

int Animator::IndexOf(std::string_view name) const {
    if (!states) return -1;
    const auto found = std::ranges::find(*states, name, &AnimationState::name);
    return found == states->end() ? -1 : static_cast<int>(found - states->begin());
}

bool Animator::HasState(std::string_view name) const {
    return IndexOf(name) >= 0;
}

std::string_view Animator::CurrentState() const {
    return states && current < std::ssize(*states) ? std::string_view((*states)[current].name) : std::string_view();
}

void Animator::CrossFade(std::string_view name, float seconds) {
    const int next = IndexOf(name);
    if (next < 0 || next == current) return;
    // Must come before `current` changes: it freezes what shows now, even halfway through another
    // fade, so the figure does not jump.
    fadeFrom = Pose();
    fadeStart = Time::Now();
    fadeDuration = seconds;
    current = next;
}

double Animator::Clock() const {
    return clockAtChange + (Time::Now() - timeAtChange) * speed;
}

void Animator::SetClock(double seconds) {
    clockAtChange = seconds;
    timeAtChange = Time::Now();
}

void Animator::SetSpeed(float value) {
    // Banks the time run at the old speed; otherwise the new speed would apply to the past too and
    // the phase would leap.
    SetClock(Clock());
    speed = value;
}

AnimationPose Animator::Pose() const {
    if (!states || current >= std::ssize(*states)) return {};
    const AnimationState& state = (*states)[current];
    const AnimationPose pose = state.pose ? state.pose(glm::fract(Clock() / state.duration)) : AnimationPose{};
    const float elapsed = Time::Now() - fadeStart;
    // Also catches a fade of zero seconds before the division below.
    if (elapsed >= fadeDuration) return pose;
    const float t = elapsed / fadeDuration;
    return {glm::mix(fadeFrom.shapeWeights, pose.shapeWeights, t), glm::mix(fadeFrom.offset, pose.offset, t)};
}

}  // namespace gravlin
