#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/lamps.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

/// Upright, with its front towards -z.
Mesh Triangle() {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.indices = {0, 1, 2};
    return mesh;
}

TEST(ImageTest, SurvivesPngAndRefusesWhatIsNotAPicture) {
    Image image(3, 2, {10, 20, 30, 40});
    image.At(2, 1) = {255, 0, 7, 200};
    const std::string png = image.EncodePng(true);
    EXPECT_EQ(Image::Decode(png)->pixels, image.pixels);
    EXPECT_EQ(Image::Decode(image.EncodePng())->At(2, 1), Color32(255, 0, 7));

    EXPECT_EQ(Image::Decode("GIF89a").Error(), "not a PNG or JPEG image");
    EXPECT_EQ(Image::Decode(png.substr(0, png.size() / 2)).Error(), "the image is damaged");
    EXPECT_EQ(Image::Decode(Image(Image::kMaxDecodedSide + 1, 1).EncodePng()).Error(), "the image is too large");
}

TEST(MeshTest, CombiningMovesPadsAndKeepsMirroredFacesOutwards) {
    Mesh plain = Triangle(), painted = Triangle();
    painted.colors.assign(3, {9, 9, 9});
    const Mesh::Placed entries[] = {{&plain}, {&painted, ComposeMatrix({5, 0, 0}, {}, {-1, 1, 1})}};
    Mesh combined = Mesh::Combine(entries);
    combined.RecalculateNormals();

    EXPECT_EQ(combined.LocalBounds().max, Vec3(5, 1, 0));
    EXPECT_EQ(combined.colors.front(), Color32());
    EXPECT_EQ(combined.colors.back(), Color32(9, 9, 9));
    EXPECT_EQ(combined.normals, std::vector(6, -kForward));
}

using RenderDataTest = EngineTest;

TEST_F(RenderDataTest, ScreenRaysAndProjectionAgreeInASplitViewport) {
    Camera& camera = Scene::Create("Camera", {3, 2, 1}, FromEuler(10, 70, 0)).Add<Camera>();
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_LT(AngleBetween(camera.ScreenRay({960, 540}).direction, camera.Object().Forward()), 0.1f);
    EXPECT_LT(Distance(Vec2(camera.WorldToScreen(camera.ScreenRay({700, 400}).At(20))), Vec2(700, 400)), 0.1f);
    EXPECT_FALSE(camera.Covers({960, 300}));
}

TEST_F(RenderDataTest, AViewCullsAndBatchesWhatSharesAMeshAndMaterial) {
    const auto mesh = std::make_shared<Mesh>(Triangle());
    const auto solid = MakeMaterial(), glass = MakeMaterial({.blend = Blend::Alpha});
    DrawList list;
    list.Begin({.frustum = Scene::CreateWith<Camera>("Camera").ViewFrustum()});
    for (const float z : {9.f, -5.f, 4.f, 5000.f}) {
        for (const auto& material : {solid, glass}) {
            MeshRenderer& renderer = Scene::Create("Thing", {0, 0, z}).Add<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.materials = {material};
            renderer.Draw(list);
        }
    }
    list.Finish();

    ASSERT_EQ(list.Solid().size(), 1u);
    ASSERT_EQ(list.Solid()[0].items.size(), 2u);
    EXPECT_EQ(list.Solid()[0].items[0]->sight.distance, 4);
    EXPECT_EQ(list.Blended().at(0).items[0]->sight.distance, 9);
}

TEST_F(RenderDataTest, TheNearestLampsShineAndTheLastFadesAsTheNextGainsOnIt) {
    std::vector<const Light*> lights;
    for (const float z : {40.1f, 5.f, -30.f, 40.f}) lights.push_back(&Scene::Create("Lamp", {0, 0, z}).Add<Light>());
    const std::vector<Lamp> lamps = ChooseLamps(lights, {}, Scene::CreateWith<Camera>("Camera").ViewFrustum(), 2);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0].color, Vec3(1));
    EXPECT_EQ(lamps[1].position.z, 40);
    EXPECT_LT(lamps[1].color.r, 0.05f);
}

TEST_F(RenderDataTest, AnAnimatorCrossFadesAndKeepsItsPlaceWhenItsSpeedChanges) {
    Animator& animator = Scene::CreateWith<Animator>("Figure");
    animator.states = std::make_shared<std::vector<AnimationState>>(
        std::vector<AnimationState>{{"Idle", 1, {}}, {"Wave", 10, [](float phase) {
                                                          return AnimationPose{{1, phase, 0, 0}};
                                                      }}});
    animator.CrossFade("Wave", 2);
    animator.CrossFade("Unknown", 0);
    RunFor(1);
    EXPECT_NEAR(animator.Pose().shapeWeights.x, 0.5f, 1e-3f);
    animator.SetSpeed(3);
    RunFor(1);
    EXPECT_NEAR(animator.Pose().shapeWeights.y, 0.4f, 1e-3f);
}

TEST_F(RenderDataTest, SmokeAndTrailsStayBehindAndDieAway) {
    SceneObject& wheel = Scene::Create("Wheel");
    ParticleSystem& smoke = wheel.Add<ParticleSystem>();
    TrailRenderer& trail = wheel.Add<TrailRenderer>();
    for (int frame = 0; frame < 52; ++frame) {
        wheel.SetPosition({0, 0, frame * 0.5f});
        RunFrames();
    }
    EXPECT_NEAR(smoke.ParticleCount(), 10 * Quality::Settings().puffsPerParticle, 1);
    EXPECT_GT(smoke.WorldBounds().Size().z, 15);
    EXPECT_GT(trail.WorldBounds().Size().z, 25);

    smoke.emitting = trail.emitting = false;
    RunFor(trail.lifetime + 0.1);
    EXPECT_EQ(smoke.ParticleCount() + trail.PointCount(), 0u);
}

}  // namespace
}  // namespace gravlin
