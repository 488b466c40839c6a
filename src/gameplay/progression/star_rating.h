#pragma once

namespace gravlin {

inline constexpr int kMostStars = 3;

/// Three stars at the target, two from three quarters of it, one from two fifths; none without a target.
constexpr int StarRating(int score, int targetScore) {
    if (targetScore <= 0) return 0;
    const float share = static_cast<float>(score) / static_cast<float>(targetScore);
    return share >= 1 ? 3 : share >= 0.75f ? 2 : share >= 0.4f ? 1 : 0;
}

}  // namespace gravlin
