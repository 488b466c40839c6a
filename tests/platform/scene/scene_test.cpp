/*
 * Checks in which order a scene calls its components and how loading, templates, destruction,
 * parenting and drawn poses behave. Tracer components write their object's name and the callback
 * into one global string, and comparing it whole exposes a missing, extra or misplaced call.
 */
#include "platform/scene/scene.h"

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, "");
}

struct Tracer : Component {
    void Note(const char* what) const { trace += Object().name + "." + what + " "; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EarlyTracer : Tracer {
    // The lower order goes first: b is created after a in the load test, yet its callbacks come
    // before those of a.
    int ExecutionOrder() const override { return -1; }
};

struct Service : Component, Singleton<Service> {
    void OnCreate() override {
        // Only the service that wins the claim subscribes. A second one built by a later load
        // stays silent, so "loaded" is noted once per load.
        if (ClaimPersistentInstance()) Scenes::OnLoaded().Subscribe(this, [] { trace += "loaded "; });
    }
};

struct Mover : Component {
    void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kForward); }
};

class SceneTest : public EngineTest {
    // The trace is global and would otherwise carry over from one test to the next.
    void SetUp() override { trace.clear(); }
};

TEST_F(SceneTest, ALoadRunsHandlersInOrderAndKeepsTheFirstService) {
    Scenes::Register({"yard", [] {
                          Scene::CreateWith<Tracer>("a");
                          Scene::CreateWith<EarlyTracer>("b");
                          Scene::CreateWith<Service>("service");
                          trace += "built ";
                      }});
    // "built" stands first because creation callbacks wait until the builder has returned, and
    // "loaded" falls between the last enable and the first start.
    const std::string opening =
        "built b.create b.enable a.create a.enable loaded b.start a.start b.step a.step b.frame a.frame ";
    Scenes::Load("yard");
    RunFrames();
    EXPECT_EQ(TakeTrace(), opening);

    const Ref<Service> first = Service::Instance();
    // Loads the same scene again, this time by its index.
    Scenes::Load(0);
    RunFrames();
    // Teardown goes by object, a before b, and not by execution order.
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy b.disable b.destroy " + opening);
    EXPECT_EQ(Scene::FindAll<Service>(), std::vector{first.Get()});
    // These are a, b and the first service; the object of the second service is gone too.
    EXPECT_EQ(Scene::ObjectCount(), 3u);
}

TEST_F(SceneTest, AnAsynchronousLoadWaitsForActivation) {
    Scenes::Register({"yard", [] { trace += "built"; }, {[] { trace += "prepared "; }}});
    const auto load = Scenes::LoadAsync("yard");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(TakeTrace(), "prepared ");
    // The preparation is done, but without permission the load stops here and the builder does not
    // run, however many frames pass.
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "yard");
    EXPECT_FALSE(Scenes::LoadAsync("nowhere"));
}

TEST_F(SceneTest, AnInactiveTemplateSleepsUntilItIsSwitchedOn) {
    SceneObject& car = Scene::Instantiate({"car", [](SceneObject& object) {
                                               object.AddChild("wheel").Add<EarlyTracer>();
                                               // Switched off while still being built, so the wheel
                                               // below it is asleep as well and does not even get
                                               // its create call.
                                               object.SetActive(false);
                                           }});
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_FALSE(Scene::Find<Tracer>());
    EXPECT_TRUE(Scene::Find<Tracer>(Inactive::Include));

    car.SetActive(true);
    RunFrames();
    car.SetActive(false);
    RunFrames();
    car.SetActive(true);
    RunFrames();
    // Create and start happen once in a lifetime; the second time the car is switched on brings
    // only another enable.
    EXPECT_EQ(TakeTrace(),
              "wheel.create wheel.enable wheel.start wheel.step wheel.frame wheel.disable "
              "wheel.enable wheel.step wheel.frame ");
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndButSearchesDoNot) {
    SceneObject& parent = Scene::Create("parent");
    const Ref<Tracer> child = parent.AddChild("child").Add<Tracer>();
    child->Object().SetTag("Cone");
    EXPECT_EQ(Scene::FindTagged("Cone"), &child->Object());
    // Drops the calls noted while the child was set up, so that only the destruction is compared
    // below.
    TakeTrace();

    parent.Destroy();
    // Joins a parent that is already doomed: it goes down with it and none of its callbacks run,
    // which is why "late" is absent from the trace.
    parent.AddChild("late").Add<Tracer>();
    // The object itself lives on until the end of the frame, although searches already pass it
    // over.
    EXPECT_TRUE(child);
    EXPECT_FALSE(Scene::Find<Tracer>() || Scene::FindTagged("Cone") || Scene::FindNamed("child"));
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_EQ(TakeTrace(), "child.disable child.destroy ");
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, ChildrenFollowAndReparentingKeepsTheWorldPose) {
    SceneObject& parent = Scene::Create("parent", {10, 0, 0});
    SceneObject& child = parent.AddChild("child", kForward);
    EXPECT_EQ(child.Position(), Vec3(10, 0, 1));
    parent.SetRotation(Yaw(90));
    parent.SetLocalScale(Vec3{2});
    // The child's local offset of (0, 0, 1) is doubled by the scale and turned onto +x by the yaw,
    // giving (2, 0, 0) from the parent at x = 10.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

    child.SetParent(&Scene::Create("other", kUp, Yaw(30)));
    // The new parent has another position and rotation, so the child's local pose must be
    // recomputed to leave its world pose alone.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
}

TEST_F(SceneTest, WhatMovesInThePhysicsStepIsDrawnMovingEvenly) {
    const SceneObject& passenger = Scene::CreateWith<Mover>("car").Object().AddChild("passenger", kUp);
    // Frames at this rate do not line up with physics steps, so a pose taken straight from the
    // last step would stand still in some frames and jump in others.
    frameSeconds = 1.0 / 144;
    RunFrames(10);
    for (int frame = 0; frame < 100; ++frame) {
        const float before = passenger.DrawnPose().position.z;
        RunFrames();
        // The car moves one unit per physics step, so a frame lasting a third of a step must show
        // the passenger a third of a unit further on.
        ASSERT_NEAR(passenger.DrawnPose().position.z - before, frameSeconds / Time::kPhysicsStep, 0.01);
    }
}

}  // namespace
}  // namespace gravlin
