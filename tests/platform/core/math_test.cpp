/*
 * Pins the conventions of the math helpers: axes and turning directions, conversion to whole
 * numbers, and curves.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/curve.h"

namespace gravlin {
namespace {

TEST(Math, RotationsFollowTheGamesAxes) {
    // The combined turn tells the order apart: the z turn takes right to up, x takes up to
    // forward, and y takes forward back to right.
    const struct {
        const char* what;
        Vec3 got, expected;
    } cases[] = {
        {"positive yaw turns right", Yaw(90) * kForward, kRight},
        {"positive pitch looks down", FromEuler(90, 0, 0) * kForward, -kUp},
        {"z applies before x before y", FromEuler(90, 90, 90) * kRight, kRight},
        {"facing keeps up upright", Facing({1, 0, 1}) * kUp, kUp},
        {"facing straight up", Facing(kUp) * kForward, kUp},
        {"opposite directions", RotationBetween(kUp, -kUp) * kUp, -kUp},
        {"a zero vector has no direction", Normalized(Vec3{}), {}},
    };
    for (const auto& c : cases) EXPECT_LT(Distance(c.got, c.expected), 1e-5f) << c.what;
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-4f);
    EXPECT_NEAR(AngleDifference(350, 10), 20, 1e-4f);
}

TEST(Math, EulerAnglesRoundTripAlsoWhenLookingStraightDown) {
    // At a pitch of 90 or 270 yaw and roll turn about the same axis, so different angles can mean
    // one rotation. The rotations are compared, not the angles.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 45, 180}, Vec3{90, 30, 20}, Vec3{270, 100, 0}})
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.05f);
}

TEST(Math, WholeNumbersSaturate) {
    EXPECT_EQ(FloorToInt(-0.5), -1);
    // A plain cast of a value this large would be undefined in C++.
    EXPECT_EQ(FloorToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(12.5), 12);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    // From 10 at time 1 to 20 at time 3, time 1.5 is a quarter of the way: 12.5.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(-5), 10);
    EXPECT_EQ(line.Evaluate(5), 20);
    // With flat ends the curve is 3t² - 2t³, which gives 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

}  // namespace
}  // namespace gravlin
