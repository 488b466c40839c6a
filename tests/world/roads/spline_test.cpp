/*
 * Checks the road spline against hand-worked positions, lanes, widths, handles and terrain gaps.
 * Road() puts a spline object into the test's scene and gives it knots; the tests then sample it
 * by t, which runs from 0 to 1 over the whole road whatever its length. Knots lie in the object's
 * own space, while some calls take world positions, so a few tests move the object away from the
 * origin to tell the two apart. Roads made in one test share a scene, and terrain gap detection
 * depends on that.
 */
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/roads/morvenda_spline.h"
#include "world/roads/road_profile_so.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

class SplineTest : public EngineTest {
protected:
    MorvendaSpline& Road(std::vector<MorvendaSplineKnot> knots, Vec3 at = {}) {
        auto& spline = Scene::CreateWith<MorvendaSpline>("Road");
        spline.Object().SetPosition(at);
        spline.SetKnots(std::move(knots));
        return spline;
    }

    // Measuring the distance between the points lets one tolerance of 0.1 mm cover all three axes.
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(Distance(actual, expected), 0, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(SplineTest, WithoutTwoKnotsTheSplineIsItsObjectAndTheProfilesDefaults) {
    const RoadProfileSO profile{.roadWidth = 12, .laneCount = 3};
    for (const size_t knots : {0u, 1u}) {
        MorvendaSpline& spline = Road(std::vector<MorvendaSplineKnot>(knots), {5, 0, 7});
        EXPECT_EQ(spline.SegmentCount(), 0);
        ExpectNear(spline.EvaluatePosition(0.5f), {5, 0, 7});
        ExpectNear(spline.EvaluateTangent(0.5f), kForward);
        EXPECT_EQ(spline.EvaluateRoll(0.5f), 0);
        // Half of the profile's 12 m. Without a profile the spline falls back to a half width of 4
        // m and two lanes.
        EXPECT_EQ(spline.EvaluateHalfWidth(0.5f, &profile), 6);
        EXPECT_EQ(spline.EvaluateHalfWidth(0.5f, nullptr), 4);
        EXPECT_EQ(spline.EvaluateLaneCount(0.5f, &profile), 3);
        EXPECT_EQ(spline.EvaluateLaneCount(0.5f, nullptr), 2);
        EXPECT_EQ(spline.Length(), 0);
        EXPECT_EQ(spline.GetDistanceAtT(1), 0);
    }
}

TEST_F(SplineTest, EverySpanTakesAnEqualShareOfTAndTheEndsHold) {
    // A 10 m span and a 30 m span, without handles.
    MorvendaSpline& spline = Road({{.position = {}}, {.position = {0, 0, 10}}, {.position = {0, 0, 40}}});
    EXPECT_NEAR(spline.Length(), 40, 1e-3f);
    // Two spans give each half of t: 0.25 is the middle of the first, 5 m along, and 0.75 the
    // middle of the second, 10 + 15 = 25 m. Sharing t by length would put 0.25 at 10 m.
    ExpectNear(spline.EvaluatePosition(0.25f), {0, 0, 5});
    ExpectNear(spline.EvaluatePosition(0.75f), {0, 0, 25});
    // A t outside 0 to 1 is held at the nearer end, not extrapolated.
    ExpectNear(spline.EvaluatePosition(-1), {});
    ExpectNear(spline.EvaluatePosition(2), {0, 0, 40});
    EXPECT_NEAR(spline.GetDistanceAtT(0.75f), 25, 1e-3f);
    ExpectNear(spline.EvaluateTangent(0.25f), kForward);
    // Without handles the curve stands still on a knot, and the frame falls back to the object's.
    ExpectNear(spline.EvaluateTangent(0.5f), {});
    EXPECT_EQ(spline.EvaluateRotation(0.5f), spline.Object().Rotation());

    // The tangent is parallel to world up, so a cross product of the two has no length, and
    // normalising it would fill the rotation with NaN.
    MorvendaSpline& upright = Road({{.position = {}}, {.position = {0, 10, 0}}});
    const Quat frame = upright.EvaluateRotation(0.5f);
    ExpectNear(frame * kForward, kUp);
    EXPECT_FALSE(std::isnan(frame.w) || std::isnan(frame.x)) << "a road straight up still has a side";
}

TEST_F(SplineTest, LanesBetweenKnotsRoundHalvesToEvenAndASpanOverrideWins) {
    const RoadProfileSO profile;
    MorvendaSpline& spline = Road({{.laneCountOverride = 2}, {.position = {0, 0, 10}, .laneCountOverride = 3}});
    // Midway between 2 and 3 lanes is 2.5, which rounds to the even 2; three quarters of the way
    // is past the half and gives 3. The width is blended from the knots' own widths, not from the
    // rounded count, so it comes to 5.875 m here and not 5.
    EXPECT_EQ(spline.EvaluateLaneCount(0.5f, &profile), 2);
    EXPECT_EQ(spline.EvaluateLaneCount(0.75f, &profile), 3);
    // 3.5 m lanes and 1.5 m shoulders: a 5 m half width at two lanes, 6.75 m at three.
    EXPECT_NEAR(spline.EvaluateHalfWidth(0.5f, &profile), (5 + 6.75f) / 2, 1e-4f);
    spline.GetSegment(0)->laneCountOverride = 4;
    spline.GetSegment(0)->widthMultiplier = 2;
    EXPECT_EQ(spline.EvaluateLaneCount(0.5f, &profile), 4);
    // The multiplier doubles the 5 m of the knot's two lanes. The span's override of four lanes
    // changes the lane count but not this width: four lanes would make 8.5 m, doubled to 17.
    EXPECT_NEAR(spline.EvaluateHalfWidth(0, &profile), 10, 1e-4f);
}

TEST_F(SplineTest, SpansKeepTheirSettingsWhenTheKnotsChange) {
    const auto knots = [](int count) {
        std::vector<MorvendaSplineKnot> line;
        for (int i = 0; i < count; ++i) line.push_back({.position = {0, 0, 10.0f * i}});
        return line;
    };
    MorvendaSpline& spline = Road(knots(5));
    for (int i = 0; i < 4; ++i) spline.GetSegment(i)->osmWayId = 100 + i;
    // Cutting down to two spans drops the settings of spans 2 and 3 for good. Growing again adds
    // spans with default values, so span 2 reads 0 and not its former 102.
    spline.SetKnots(knots(3));
    ASSERT_EQ(spline.SegmentCount(), 2);
    spline.SetKnots(knots(5));
    ASSERT_EQ(spline.SegmentCount(), 4);
    EXPECT_EQ(spline.GetSegment(1)->osmWayId, 101);
    EXPECT_EQ(spline.GetSegment(2)->osmWayId, 0);
    EXPECT_EQ(spline.GetSegment(3)->frictionCoefficient, 1);

    // Index 4 is one past the last span; setting it is ignored and does not append.
    spline.SetSegment(4, {.osmWayId = 9});
    EXPECT_EQ(spline.SegmentCount(), 4);
    EXPECT_FALSE(spline.GetSegment(4));
}

TEST_F(SplineTest, AKnotAddedWithHandlesReachesAQuarterBackAndItsNeighbourHalfWay) {
    MorvendaSpline& spline = Road({}, {100, 0, 0});
    // AddKnot takes a world position: with the object at x = 100 this knot lands on the local
    // origin. Handles are offsets from their knot.
    spline.AddKnot({100, 0, 0}, true);
    spline.AddKnot({100, 0, 8}, true);
    ExpectNear(spline.GetKnot(0)->tangentOut, {0, 0, 4});
    ExpectNear(spline.GetKnot(1)->tangentIn, {0, 0, -4});
    // The new knot's own handle is a quarter of the 8 m gap, 2 m, while its neighbour's is half, 4
    // m.
    spline.AddKnot({100, 0, 16}, true);
    ExpectNear(spline.GetKnot(1)->tangentOut, {0, 0, 4});
    ExpectNear(spline.GetKnot(2)->tangentIn, {0, 0, -2});
    ExpectNear(spline.GetKnot(2)->position, {0, 0, 16});  // in the object's own space
    EXPECT_EQ(spline.SegmentCount(), 2);

    // Recalculating gives both handles of a gap half its length, so the last knot's grows from 2 m
    // to 4 m. The outer handles of the two end knots become zero.
    spline.RecalculateAllAutoTangents();
    ExpectNear(spline.GetKnot(0)->tangentIn, {});
    ExpectNear(spline.GetKnot(1)->tangentOut, {0, 0, 4});
    ExpectNear(spline.GetKnot(1)->tangentIn, {0, 0, -4});
    ExpectNear(spline.GetKnot(2)->tangentIn, {0, 0, -4});
    ExpectNear(spline.GetKnot(2)->tangentOut, {});
}

TEST_F(SplineTest, TheClosestKnotIsMeasuredInTheWorldAndTheFirstWinsATie) {
    MorvendaSpline& spline = Road({{.position = {-3, 0, 0}}, {.position = {3, 0, 0}}, {.position = {0, 0, 9}}}, {0, 0, 50});
    // In the world the first two knots stand at z = 50, both 3 m from this point, and the lower
    // index is returned.
    EXPECT_EQ(spline.GetClosestKnotIndexWorld({0, 0, 50}, 10), 0);
    EXPECT_EQ(spline.GetClosestKnotIndexWorld({0, 0, 58}, 10), 2);
    // Measured in local space this point would be 3 m from a knot; in the world the nearest is
    // about 50 m off.
    EXPECT_EQ(spline.GetClosestKnotIndexWorld({0, 0, 0}, 10), -1);
    EXPECT_EQ(spline.GetClosestKnotIndexWorld({-3, 0, 55}, 5), -1) << "only strictly closer than the limit";
}

TEST_F(SplineTest, SpansThatEndWhereAnotherRoadHasAKnotTakeNoTerrain) {
    MorvendaSpline& main = Road({{.position = {0, 0, 0}},
                                 {.position = {0, 0, 20}},
                                 {.position = {0, 0, 40}},
                                 {.position = {0, 0, 60}},
                                 {.position = {0, 0, 80}}});
    Road({{.position = {1, 0, 20}}, {.position = {30, 0, 20}}});
    Road({{.position = {0, 0, 81}}, {.position = {-30, 0, 81}}});
    // Each side road starts 1 m from a knot of the main road, within the reach of 2 m, and its
    // other end is far outside it.
    main.AutoDetectIntersectionTerrainGaps(2);
    std::vector<bool> skipped;
    for (const MorvendaRoadSegment& segment : main.GetSegments()) skipped.push_back(segment.skipTerrain);
    EXPECT_EQ(skipped, (std::vector<bool>{true, true, false, true})) << "both spans at a middle knot, one at an end";

    // Its own knots must not count, or they would match themselves at distance zero and skip the
    // terrain.
    MorvendaSpline& lone = Road({{.position = {500, 0, 0}}, {.position = {500, 0, 30}}});
    lone.AutoDetectIntersectionTerrainGaps(2);
    EXPECT_FALSE(lone.GetSegment(0)->skipTerrain);
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder
