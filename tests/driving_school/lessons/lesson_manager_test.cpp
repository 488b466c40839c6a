#include "driving_school/instructor/driving_school_instructor.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/stop_box.h"
#include "driving_school/volumes/trigger_volume.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"

namespace gravlin::DrivingSchool {
namespace {

class LessonTest : public EngineTest {
protected:
    void SetUp() override {
        Scene::Assemble([this] {
            box = Scene::CreateWith<StopBox>("box");
            box->Object().Add<BoxCollider>().isTrigger = true;
            caption = Scene::CreateWith<Label>("caption");
            manager = Scene::CreateWith<DrivingSchoolLessonManager>("manager");
            manager->instructor = manager->Object().Add<DrivingSchoolInstructor>();
            manager->instructor->legacyCaptionText = caption;
            manager->lessonSet.lessons = {{.criteria = {{.demeritsOnFail = 3, .stopBox = box}},
                                           .voiceLines = {{"pass", "Lekker."}},
                                           .maxDemerits = 10}};
        });
        // The lesson is left in its briefing, so a test that needs it in progress calls
        // SkipBriefing first.
        manager->StartLesson();
    }

    /// Something tagged as the player's car comes into the box at `speed` m/s, stands there, and is gone.
    void StopInBox(float speed, Vec3 at = {0, 0, -0.5f}, Vec3 size = Vec3{1}) {
        SceneObject& car = Scene::Create("car", at);
        car.SetTag("Player");
        car.Add<BoxCollider>().size = size;
        RigidBody& body = car.Add<RigidBody>();
        body.SetVelocity(kForward * speed);
        // These frames let the box notice the car while it still has its entry speed. Stopping it
        // earlier would hide how fast it came in.
        RunFrames();
        // The floor's top lies at -1 + 0.5 = -0.5, just where the underside of a car 1 m high at y
        // = 0 rests, so the car does not fall while it stands.
        SceneObject& floor = Scene::Create("floor", {0, -1, 0});
        floor.Add<BoxCollider>().size = {20, 1, 20};
        body.SetVelocity({});
        RunFor(1.5);
        car.Destroy();
        floor.Destroy();
        // The box needs to see the car gone before the next attempt, or a second stop would not
        // count as a new entry.
        RunFrames();
    }

    Ref<StopBox> box;
    Ref<Label> caption;
    Ref<DrivingSchoolLessonManager> manager;
};

TEST_F(LessonTest, AnEarlierStartDoesNotCutTheNextBriefingShort) {
    RunFor(3);
    manager->StartLesson();
    // A timer left over from the first start would end the briefing 1 s into this wait. The second
    // briefing has to last its own 4 s: still on at 3.9, over at 4.1.
    RunFor(3.9);
    EXPECT_EQ(manager->State(), LessonState::Briefing);
    RunFor(0.2);
    EXPECT_EQ(manager->State(), LessonState::InProgress);
}

TEST_F(LessonTest, ARushedStopCostsDemeritsAndASlowerOneStillPasses) {
    manager->SkipBriefing();
    // Too fast an entry costs the criterion's 3 demerits, but 3 of 10 leaves the lesson running
    // and the criterion open for the slower try.
    StopInBox(12);
    EXPECT_EQ(manager->Demerits(), 3);
    EXPECT_EQ(manager->State(), LessonState::InProgress);
    StopInBox(8);
    EXPECT_EQ(manager->State(), LessonState::Passed);
    EXPECT_EQ(caption->text, "Lekker.");
}

TEST_F(LessonTest, AStopCountsWhereverTheCarsMiddleStandsInTheBoxAndNotWithABumperOverTheLine) {
    box->Object().Get<BoxCollider>()->size = {3.4f, 2, 7};
    manager->SkipBriefing();
    // The box reaches from -3.5 to 3.5 in z and from -1.7 to 1.7 in x. At z = 4.5 this car covers
    // 2.75 to 6.25, so only 0.75 m of it overlaps. At (-0.8, 1.6) it covers x from -1.6 to 0 and z
    // from -0.15 to 3.35, all inside though well off centre.
    const Vec3 car{1.6f, 1, 3.5f};
    StopInBox(1, {0, 0, 4.5f}, car);
    EXPECT_EQ(manager->State(), LessonState::InProgress) << "the nose alone in the box";
    StopInBox(1, {-0.8f, 0, 1.6f}, car);
    EXPECT_EQ(manager->State(), LessonState::Passed) << "the whole car in a corner of the box";
}

TEST_F(LessonTest, TheInstructorGrowsSternerUntilTheBudgetIsSpent) {
    manager->SkipBriefing();
    // The running totals are 3, 4, 8 and then 17, which is held at the budget of 10.
    const std::pair<int, const char*> steps[] = {
        {3, "Demerit added"}, {1, "You're collecting"}, {4, "Borderline"}, {9, "Fail."}};
    for (const auto& [amount, line] : steps) {
        manager->AddDemerit(amount, "test");
        EXPECT_TRUE(caption->text.starts_with(line)) << caption->text;
    }
    EXPECT_EQ(manager->Demerits(), 10);
    EXPECT_EQ(manager->LastInstantFailReason(), "OutOfBounds");
}

TEST_F(LessonTest, TheThirdStopUnderThrottleFailsButBrakingIsNoStall) {
    SceneObject& car = Scene::Create("car");
    car.SetActive(false);
    manager->SetVehicle(&car.Add<VehicleController>(), &car.Add<PlayerInput>());
    manager->SkipBriefing();
    Hands hands(*this);
    hands.Hold(Key::W);
    // The throttle stays down throughout. Rounds one, three and four are stalls, while the second
    // is excused by the brake, so the state checked at the start of round four is still in
    // progress after two stalls.
    for (const bool braking : {false, true, false, false}) {
        EXPECT_EQ(manager->State(), LessonState::InProgress);
        hands.Hold(Key::Space, braking);
        // Going back to 10 first makes each zero a fresh stop and not a continuation of the last
        // one.
        for (const float speed : {10.0f, 0.0f}) {
            manager->playerVehicle->currentSpeed = speed;
            RunFor(1);
        }
    }
    EXPECT_EQ(manager->LastInstantFailReason(), "StallOverLimit");
}

using LessonZoneTest = EngineTest;

TEST_F(LessonZoneTest, OneZoneServesEveryCriterionThatNamesItEvenWhenOnlyTheCarsDistanceTellsOfIt) {
    Ref<TriggerVolume> zone;
    Ref<DrivingSchoolLessonManager> manager;
    Scene::Assemble([&] {
        zone = Scene::Create("bay", {0, 0, 10}).Add<TriggerVolume>();
        SceneObject& car = Scene::Create("car", {0, 0, 7});
        car.SetActive(false);  // no contact: only the poll can find it
        manager = Scene::CreateWith<DrivingSchoolLessonManager>("manager");
        manager->playerVehicle = car.Add<VehicleController>();
        manager->respawnVehicleOnStart = false;
        manager->lessonSet.lessons = {
            {.criteria = {{.criterionId = "in_bay", .passZone = zone}, {.criterionId = "square", .passZone = zone}},
             .timeLimitSeconds = 60}};
    });
    std::vector<float> clock;
    manager->OnTimeTick.Subscribe(this, [&](float left) { clock.push_back(left); });
    manager->StartLesson();
    // Just past the 4 s briefing, which leaves time for one poll and one tick of the clock.
    RunFor(4.05);

    EXPECT_EQ(manager->State(), LessonState::Passed);
    EXPECT_EQ(log.Count("Criterion PASSED"), 2);
    EXPECT_EQ(log.Count("Shared zone 'bay' marked 2 criterion(s)"), 1);
    EXPECT_TRUE(zone->consumed);
    // The clock runs from the start of the briefing.
    ASSERT_EQ(clock.size(), 1u);
    // 60 s less the 4 s of briefing.
    EXPECT_NEAR(clock[0], 56, 0.1);
}

}  // namespace
}  // namespace gravlin::DrivingSchool
