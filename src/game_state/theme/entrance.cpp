/*
 * Restarts the arrival on each enable and eases it over 0.28 s.
 */
#include "game_state/theme/entrance.h"

#include "platform/scene/time.h"

namespace gravlin::theme {

void EntranceEffect::OnEnable() {
    shownAt = Time::RealNow();
}

float EntranceEffect::Arrival() const {
    constexpr float kSeconds = 0.28f;
    const float left = 1 - Clamp01(static_cast<float>(Time::RealNow() - shownAt) / kSeconds);
    // Fast at first, then slowing: at 0.14 s `left` is 0.5 and the result is already 0.875.
    return 1 - left * left * left;
}

}  // namespace gravlin::theme
