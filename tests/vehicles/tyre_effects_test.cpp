/*
 * Checks the tyre smoke and drift trails of a VehicleController. CarWithSmokeAt builds a car with
 * smoke emitters at chosen distances along its length, and on activation the controller makes its
 * trails and takes colours and limits from its smoke character. ShowTyreEffects is then called by
 * hand with an intensity, and the resulting widths and emission are read back.
 */
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

using Look = VehicleController::VehicleSmokeCharacter;

class TyreEffectsTest : public EngineTest {
protected:
    /// A car with smoke at the given distances ahead of its middle, which it finds when it is created.
    static VehicleController& CarWithSmokeAt(std::vector<float> ahead, Look look = Look::SedanMid) {
        SceneObject& object = Scene::Create("Car");
        // The object stays inactive until the character and the smoke are in place, because the
        // controller sets itself up on activation. Added to an active object, it would look for
        // smoke before there was any.
        object.SetActive(false);
        auto& car = object.Add<VehicleController>();
        car.smokeCharacter = look;
        for (const float z : ahead) car.tireSmokeEffects.emplace_back(object.AddChild("Smoke", {0, 0, z}).Add<ParticleSystem>());
        object.SetActive(true);
        return car;
    }
};

TEST_F(TyreEffectsTest, TrailsAreMadeBehindTheRearSmokeOrElseBehindAllOfIt) {
    struct Case {
        std::vector<float> smoke;
        std::vector<float> trails;
    };
    // Negative distances lie behind the middle. In the first case only the two emitters at -1.2
    // get trails; in the second none lies behind, so both front ones do.
    const Case cases[] = {
        {{1.3f, -1.2f, 1.3f, -1.2f}, {-1.2f, -1.2f}},
        {{1.3f, 1.4f}, {1.3f, 1.4f}},
        {{1, 0}, {0}},  // level with the middle counts as behind
    };
    for (const Case& which : cases) {
        SCOPED_TRACE(testing::PrintToString(which.smoke));
        const VehicleController& car = CarWithSmokeAt(which.smoke);
        std::vector<float> trails;
        for (int index = 0; const TrailRenderer* trail : car.driftTrailRenderers) {
            EXPECT_EQ(trail->Object().name, fmt::format("DriftTrail_{}", index++));
            EXPECT_FALSE(trail->emitting);
            // A trail hangs under its smoke's object, so the parent's z tells which emitter it was
            // made for.
            trails.push_back(trail->Object().Parent()->LocalPosition().z);
        }
        EXPECT_EQ(trails, which.trails);
        car.Object().Destroy();
        // Destroyed objects go with the next frames, so these run before another car is built.
        RunFrames();
    }
}

TEST_F(TyreEffectsTest, EachSmokeCharacterSetsItsColoursAndLimits) {
    struct Case {
        Look look;
        float threshold, leastSpeed, mostEmission;
        Color dense;
    };
    const Case cases[] = {
        {Look::LightHatch, 5.5f, 10, 8, {0.88f, 0.88f, 0.88f, 0.55f}},
        {Look::SedanMid, 5, 10, 10, {0.78f, 0.78f, 0.78f, 0.65f}},
        {Look::MuscleSport, 4.5f, 10, 12, {0.6f, 0.62f, 0.68f, 0.72f}},
        {Look::HeavyDiesel, 7, 10, 12, {0.28f, 0.28f, 0.28f, 0.8f}},
        {Look::KingTier, 4.2f, 10, 12, {0.7f, 0.7f, 0.72f, 0.78f}},
        {Look::Gusheshe, 4.5f, 10, 12, {0.82f, 0.82f, 0.82f, 0.7f}},
    };
    for (const Case& which : cases) {
        SCOPED_TRACE(static_cast<int>(which.look));
        const VehicleController& car = CarWithSmokeAt({-1}, which.look);
        EXPECT_FLOAT_EQ(car.smokeThreshold, which.threshold);
        EXPECT_FLOAT_EQ(car.minSmokeSpeed, which.leastSpeed);
        EXPECT_FLOAT_EQ(car.maxSmokeEmissionRate, which.mostEmission);
        EXPECT_EQ(car.smokeColorDense, which.dense);
    }
    // 9 matches none of the named characters. The light colour is then clear and the threshold 5,
    // so a bad value still gives a usable car.
    const VehicleController& unknown = CarWithSmokeAt({-1}, static_cast<Look>(9));
    EXPECT_EQ(unknown.smokeColorLight, kClear);
    EXPECT_FLOAT_EQ(unknown.smokeThreshold, 5);
}

TEST_F(TyreEffectsTest, TrailsWidenFromAFifthOfFullIntensityAndLayOnlyOnceTheyShow) {
    VehicleController& car = CarWithSmokeAt({-1});
    const TrailRenderer& trail = *car.driftTrailRenderers.at(0);
    const ParticleSystem& smoke = *car.tireSmokeEffects.at(0);
    struct Case {
        bool active;
        float intensity, width;
        bool lays;
    };
    // The width is (intensity - 0.2) / 0.8 * 0.18: at 0.6 that is 0.5 * 0.18 = 0.09, and at 0.21 a
    // mere 0.00225, too thin to be laid. The last case shows that an inactive effect still sets
    // the width but emits nothing.
    for (const Case& which : {Case{true, 0.2f, 0, false}, Case{true, 0.21f, 0.00225f, false},
                              Case{true, 0.6f, 0.09f, true}, Case{false, 1, 0.18f, false}}) {
        SCOPED_TRACE(which.intensity);
        car.ShowTyreEffects(which.active, which.intensity);
        EXPECT_NEAR(trail.startWidth, which.width, 1e-6f);
        EXPECT_EQ(trail.endWidth, 0);
        EXPECT_EQ(trail.emitting, which.lays);
        EXPECT_EQ(smoke.emitting, which.active);
    }
    // Full intensity gives exactly the character's own cap, which is 10 for the default SedanMid.
    car.ShowTyreEffects(true, 1);
    EXPECT_FLOAT_EQ(smoke.emissionRate, car.maxSmokeEmissionRate);
}

}  // namespace
}  // namespace gravlin
