#include "platform/scene/time.h"

#include <algorithm>

#include "platform/core/global.h"
#include "platform/core/math.h"

namespace gravlin::Time {
namespace {

constexpr double kStep = 0.02;
/// After a stall the game slows down rather than owing more physics than a frame can pay.
constexpr double kLongestFrame = 0.25;
/// Keeps rounding from moving a step into the next frame when frames are as long as steps.
constexpr double kStepTolerance = 1e-4;

struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frames = 0;
    int64_t steps = 0;
    bool inStep = false;

    double StepTime() const { return static_cast<double>(steps) * kStep; }
};

Clock& TheClock() {
    return Global<Clock>();
}

}  // namespace

double Now() {
    return InPhysicsStep() ? TheClock().StepTime() : TheClock().now;
}
float Delta() {
    return InPhysicsStep() ? kPhysicsStep : TheClock().delta;
}
double RealNow() {
    return TheClock().realNow;
}
float RealDelta() {
    return TheClock().realDelta;
}
float Scale() {
    return TheClock().scale;
}
void SetScale(float scale) {
    TheClock().scale = scale > 0 ? scale : 0;
}
int64_t FrameCount() {
    return TheClock().frames;
}
bool InPhysicsStep() {
    return TheClock().inStep;
}
int64_t StepCount() {
    return TheClock().steps;
}
float StepFraction() {
    return Clamp01(static_cast<float>((TheClock().now - TheClock().StepTime()) / kStep));
}

void BeginFrame(double realSeconds) {
    Clock& clock = TheClock();
    const double scaled = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += scaled;
    clock.delta = static_cast<float>(scaled);
    clock.realNow += realSeconds;
    clock.realDelta = static_cast<float>(realSeconds);
    ++clock.frames;
}

bool NextStep() {
    Clock& clock = TheClock();
    clock.inStep = clock.StepTime() + kStep <= clock.now + kStepTolerance;
    clock.steps += clock.inStep;
    return clock.inStep;
}

}  // namespace gravlin::Time
