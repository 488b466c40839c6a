#pragma once

#include <vector>

#include "platform/core/color.h"

namespace gravlin {

/// A cubic Hermite curve through keys in time order; it holds its end values outside them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };
    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
};

/// Colours blended between keys in time order; it holds its end colours outside them.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace gravlin
