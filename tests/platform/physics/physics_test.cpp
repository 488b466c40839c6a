/*
 * Flies spheres at boxes and checks what contact handlers hear, what survives when they destroy
 * objects during a contact, what ray and overlap queries return, and whether a fast body stops at
 * a thin wall. A witness component gathers its callbacks into one string, so the order of events
 * can be compared in one go. The balls have gravity switched off and move along z, so until a hit
 * their position is simply speed times time.
 */
#include "platform/physics/physics.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

/// Writes down what its object hears, and can destroy itself on hearing it.
class Witness : public Component, public ContactListener {
public:
    std::string heard;
    bool destroyOnContact = false;

private:
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Object().name); }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    // Written without Note, so an exit is neither folded into a repeat nor able to destroy the
    // object.
    void OnTriggerExit(Collider& other) override { heard += "exit " + other.Object().name + ";"; }
    void OnCollisionEnter(const Collision& collision) override { Note("hit " + collision.other.Object().name); }

    void Note(const std::string& what) {
        // Only a repeat of the last entry is dropped: a run of stays over many steps leaves a
        // single "stay;", while the same event after a different one is noted again.
        if (!heard.ends_with(what + ";")) heard += what + ";";
        if (destroyOnContact) Object().Destroy();
    }
};

class PhysicsTest : public EngineTest {
protected:
    SceneObject& Ball(std::string name, Vec3 position, Vec3 velocity) {
        SceneObject& ball = Scene::Create(std::move(name), position);
        ball.Add<SphereCollider>().radius = 0.25f;
        RigidBody& body = ball.Add<RigidBody>();
        body.useGravity = false;
        body.SetVelocity(velocity);
        return ball;
    }

    SceneObject& Box(std::string name, Vec3 position, Vec3 size, bool isTrigger = false) {
        SceneObject& box = Scene::Create(std::move(name), position);
        BoxCollider& collider = box.Add<BoxCollider>();
        collider.size = size;
        collider.isTrigger = isTrigger;
        return box;
    }
};

TEST_F(PhysicsTest, ATriggerHearsEnterStayAndExitAndMayGoInItsOwnContact) {
    Witness& gate = Box("gate", {0, 0, 5}, {4, 4, 1}, true).Add<Witness>();
    Ball("ball", {}, {0, 0, 10});
    // At 10 units a second the ball passes the gate at z = 5 halfway through this second, which
    // leaves time for both entry and exit.
    RunFor(1);
    EXPECT_EQ(gate.heard, "enter ball;stay;exit ball;");

    // Both sides are told, so both may end themselves there; the step goes on and the next one is quiet.
    Witness& doomedGate = Box("doomed gate", {0, 0, 15}, {4, 4, 1}, true).Add<Witness>();
    doomedGate.destroyOnContact = true;
    SceneObject& ball = Ball("doomed ball", {0, 0, 10}, {0, 0, 10});
    ball.Add<Witness>().destroyOnContact = true;
    Ref<SceneObject> gone = ball;
    RunFor(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(Scene::FindNamed("doomed gate"));
}

TEST_F(PhysicsTest, ABodyMayDestroyWhatItHitsAndItselfInTheSameContact) {
    SceneObject& wall = Box("wall", {0, 0, 3}, {4, 4, 0.5f});
    SceneObject& ball = Ball("ball", {}, {0, 0, 10});
    Witness& witness = ball.Add<Witness>();
    witness.destroyOnContact = true;
    wall.Add<Witness>().destroyOnContact = true;
    Ref<SceneObject> wallRef = wall, ballRef = ball;
    RunFor(1);
    EXPECT_FALSE(wallRef || ballRef);
    // The ray runs from z = -1 to z = 9, through the places of both objects, so a collider left
    // behind in the physics world would be hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, -1}, kForward, 10));
}

TEST_F(PhysicsTest, QueriesSeeOnlyTheirLayersAndTriggersOnlyWhenAsked) {
    Box("near", {0, 0, 5}, {2, 2, 1}).layer = 3;
    Box("far", {0, 0, 10}, {2, 2, 1}).layer = 4;
    Box("zone", {0, 0, 2}, {2, 2, 1}, true).layer = 4;
    const auto firstHit = [](QueryFilter filter) {
        const auto hit = Physics::Raycast({}, kForward, 50, filter);
        return hit ? hit->collider->Object().name : "";
    };
    // The zone at z = 2 is nearer but is a trigger, which the default filter passes over.
    EXPECT_EQ(firstHit({}), "near");
    EXPECT_EQ(firstHit({.layers = LayerBit(4)}), "far");
    EXPECT_EQ(firstHit({.layers = LayerBit(4), .includeTriggers = true}), "zone");
    EXPECT_EQ(firstHit({.layers = LayerBit(5)}), "");
    // The sphere reaches from z = 4.5 to 10.5 and so touches both solid boxes.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3, {.layers = LayerBit(3)}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 2}, {1, 1, 1}, {}, {.includeTriggers = true}).size(), 1u);
}

TEST_F(PhysicsTest, AFastBodyWithContinuousCollisionStopsAtAThinWall) {
    Box("wall", {0, 0, 20}, {10, 10, 0.1f});
    for (const bool continuous : {true, false}) {
        SceneObject& ball = Ball("bullet", {}, {0, 0, 300});
        ball.Get<RigidBody>()->continuousCollision = continuous;
        RunFor(0.5);
        // With the flag off the ball must have got past the wall; that half proves the scene is
        // fast enough to need the setting.
        EXPECT_EQ(ball.Position().z < 20, continuous) << "continuous " << continuous;
        ball.Destroy();
        // Destruction takes effect at the end of a frame, so one is run before the next ball
        // starts from the same spot.
        RunFrames();
    }
}

}  // namespace
}  // namespace gravlin
