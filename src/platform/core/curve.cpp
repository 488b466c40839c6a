/*
 * Evaluates keyed curves and gradients. Both search for the first key later than the given time
 * and blend from the key before it, which works only while the keys are in ascending order.
 */
#include "platform/core/curve.h"

#include "platform/core/math.h"

namespace gravlin {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would divide by zero, so they get a flat slope.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve leaves and arrives level.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    // A time equal to a key's lands here on that key, and on the last of several at the same time.
    // As `next` is strictly later, `span` below is never 0.
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // The tangent part of the Hermite form, 0 at both keys. For a line from (0, 0) to (2, 4) at
    // time 0.5, `t` is 0.25 and this is 2 * 0.25 * 0.75 * (1.5 - 0.5) = 0.375.
    const float bend = span * t * (1 - t) * ((1 - t) * last.outTangent - t * next->inTangent);
    return Lerp(last.value, next->value, Smooth(t)) + bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& last = next[-1];
    return next == keys.end() ? last.color : Lerp(last.color, next->color, Progress(last.time, next->time, time));
}

}  // namespace gravlin
