/*
 * Checks the data that drawing starts from, without looking at rendered pixels: image coding, mesh
 * building, screen projection, draw lists, the choice of lamps, animation, particles and trails.
 * The image and mesh tests run on their own, while the others need the engine fixture because they
 * create scene objects. The draw list tests share one path: Begin takes the view, renderers or
 * puffs are added, Finish closes the list, and only then are its batches or puffs read.
 */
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
    // With true the alpha values survive as well; without it the pixel's alpha of 200 is lost and
    // the colour equals one built from red, green and blue alone.
    const std::string png = image.EncodePng(true);
    EXPECT_EQ(Image::Decode(png)->pixels, image.pixels);
    EXPECT_EQ(Image::Decode(image.EncodePng())->At(2, 1), Color32(255, 0, 7));

    EXPECT_EQ(Image::Decode("GIF89a").Error(), "not a PNG or JPEG image");
    EXPECT_EQ(Image::Decode(png.substr(0, png.size() / 2)).Error(), "the image is damaged");
    // One pixel over the limit on one side and a single pixel on the other, so the limit is tested
    // without a huge image.
    EXPECT_EQ(Image::Decode(Image(Image::kMaxDecodedSide + 1, 1).EncodePng()).Error(), "the image is too large");
}

TEST(MeshTest, CombiningMovesPadsAndKeepsMirroredFacesOutwards) {
    Mesh plain = Triangle(), painted = Triangle();
    // Only this mesh has colours, so combining has to pad the plain one with default colours to
    // keep one colour per vertex.
    painted.colors.assign(3, {9, 9, 9});
    const Mesh::Placed entries[] = {{&plain}, {&painted, ComposeMatrix({5, 0, 0}, {}, {-1, 1, 1})}};
    Mesh combined = Mesh::Combine(entries);
    combined.RecalculateNormals();

    // Mirroring and moving maps x to 5 - x, so the second triangle spans x from 4 to 5.
    EXPECT_EQ(combined.LocalBounds().max, Vec3(5, 1, 0));
    EXPECT_EQ(combined.colors.front(), Color32());
    EXPECT_EQ(combined.colors.back(), Color32(9, 9, 9));
    // A mirror reverses the winding of a triangle. Had its index order not been turned back, the
    // last three normals would point along +z.
    EXPECT_EQ(combined.normals, std::vector(6, -kForward));
}

TEST(MeshTest, ClusteringMergesVerticesThatShareACellAndFaceAlikeAndDropsCollapsedTriangles) {
    // A square cut into 200 triangles facing up, over a copy 1 cm below that faces down, as the two sides of a panel.
    constexpr int kCuts = 10;
    Mesh panel;
    for (const float side : {1.f, -1.f}) {
        const auto first = static_cast<std::uint32_t>(panel.VertexCount());
        for (int row = 0; row <= kCuts; ++row)
            for (int column = 0; column <= kCuts; ++column) {
                // The two sides lie far closer together than the cell size of 0.5 used below, so
                // their normals, not their positions, have to keep them apart.
                panel.positions.push_back({column * 0.1f, side > 0 ? 0.21f : 0.2f, row * 0.1f});
                panel.normals.push_back({0, side, 0});
            }
        std::vector<std::uint32_t> face;
        for (std::uint32_t row = 0; row < kCuts; ++row)
            for (std::uint32_t column = 0; column < kCuts; ++column) {
                // A row holds 11 vertices for 10 cuts: on the first side row 1, column 2 gives
                // corner 13 and above 24.
                const std::uint32_t corner = first + row * (kCuts + 1) + column, above = corner + kCuts + 1;
                face.insert(face.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
            }
        panel.AddSubMesh(face);
    }

    const Mesh coarse = panel.Clustered(0.5f);
    ASSERT_EQ(coarse.SubMeshCount(), 2u);
    for (size_t part = 0; part < 2; ++part) {
        const Mesh::SubMesh run = coarse.GetSubMesh(part);
        EXPECT_GT(run.indexCount, 0u);
        // A side starts with 600 indices, so this asks for fewer than 120, or at most 39 of its
        // 200 triangles.
        EXPECT_LT(run.indexCount, kCuts * kCuts * 6 / 5);
        for (size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            const std::uint32_t a = coarse.indices[i], b = coarse.indices[i + 1], c = coarse.indices[i + 2];
            // Merging can leave a triangle with two corners in one vertex; such a triangle has no
            // area and must have been dropped.
            EXPECT_TRUE(a != b && b != c && c != a);
            EXPECT_EQ(coarse.normals[a].y, part == 0 ? 1 : -1) << "the two sides were merged";
        }
    }
    // A point inside the bounds is its own closest point, so the distance is zero unless the
    // coarse mesh has grown past the original.
    for (const Vec3& corner : {coarse.LocalBounds().min, coarse.LocalBounds().max})
        EXPECT_LT(Distance(panel.LocalBounds().ClosestPoint(corner), corner), 1e-5f);
}

using RenderDataTest = EngineTest;

TEST_F(RenderDataTest, ScreenRaysAndProjectionAgreeInASplitViewport) {
    Camera& camera = Scene::Create("Camera", {3, 2, 1}, FromEuler(10, 70, 0)).Add<Camera>();
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    // The viewport is the lower right quarter of the screen and this is its centre, so the ray has
    // to follow the camera's own direction, not that of the full screen's centre.
    EXPECT_LT(AngleBetween(camera.ScreenRay({960, 540}).direction, camera.Object().Forward()), 0.1f);
    // A round trip: the point 20 units along a pixel's ray must project back to that pixel.
    EXPECT_LT(Distance(Vec2(camera.WorldToScreen(camera.ScreenRay({700, 400}).At(20))), Vec2(700, 400)), 0.1f);
    // Screen y grows downwards, so y = 300 is above the quarter.
    EXPECT_FALSE(camera.Covers({960, 300}));
}

TEST_F(RenderDataTest, AViewCullsAndBatchesWhatSharesAMeshAndMaterial) {
    const auto mesh = std::make_shared<Mesh>(Triangle());
    const auto solid = MakeMaterial(), glass = MakeMaterial({.blend = Blend::Alpha});
    DrawList list;
    list.Begin({.frustum = Scene::CreateWith<Camera>("Camera").ViewFrustum()});
    // The thing at -5 is behind the camera and the one at 5000 too far away, which leaves 9 and 4
    // for each material.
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
    // Solid things go near to far although 9 was added before 4; blended ones go far to near, so
    // that the nearer is laid over the farther.
    EXPECT_EQ(list.Solid()[0].items[0]->sight.distance, 4);
    EXPECT_EQ(list.Blended().at(0).items[0]->sight.distance, 9);
}

TEST_F(RenderDataTest, AShadowStandInCastsTheShadowWhileTheMeshIsSeen) {
    const Frustum ahead = Scene::CreateWith<Camera>("Camera").ViewFrustum();
    const Frustum behind = Scene::Create("Back", {}, FromEuler(0, 180, 0)).Add<Camera>().ViewFrustum();
    MeshRenderer& renderer = Scene::Create("Car", {0, 0, 5}).Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(Triangle());
    renderer.shadowMesh = std::make_shared<Mesh>(Triangle());
    renderer.shadowMesh->AddSubMesh(std::vector<std::uint32_t>{0, 1, 2});  // each of its parts casts
    renderer.materials = {MakeMaterial()};
    // The view is the same in each call and only the shadow map's frustum changes, which separates
    // being seen from casting.
    const auto look = [&](const Frustum& shadowMap) {
        auto list = std::make_unique<DrawList>();
        list->Begin({.frustum = ahead, .shadowFrustum = shadowMap});
        renderer.Draw(*list);
        list->Finish();
        return list;
    };

    const auto seen = look(ahead);
    ASSERT_EQ(seen->Solid().size(), 1u);
    EXPECT_EQ(seen->Solid()[0].items[0]->mesh, renderer.mesh.get());
    ASSERT_EQ(seen->Casters().size(), 2u);
    for (const DrawList::Batch& batch : seen->Casters()) EXPECT_EQ(batch.items[0]->mesh, renderer.shadowMesh.get());

    // Now behind the viewer but in front of the turned shadow camera, so the car must still cast
    // into a view that does not show it.
    renderer.Object().SetPosition({0, 0, -5});
    const auto onlyCasting = look(behind);
    EXPECT_TRUE(onlyCasting->Solid().empty());
    ASSERT_EQ(onlyCasting->Casters().size(), 2u);
    EXPECT_EQ(onlyCasting->Casters()[0].items[0]->mesh, renderer.shadowMesh.get());

    renderer.castsShadow = false;
    EXPECT_TRUE(look(behind)->Casters().empty());
}

TEST_F(RenderDataTest, SmokeThinsWhereItHidesTheSubjectAndNowhereElse) {
    const DrawList::Subject car{{0, 0.5f, 10}, 2};
    const Frustum ahead = Scene::CreateWith<Camera>("Camera").ViewFrustum();
    const auto look = [&](std::optional<DrawList::Subject> subject, float wallOpacity) {
        DrawList list;
        list.Begin({.frustum = ahead, .subject = subject});
        // A wall of smoke between the eye and the car, a cloud beside the car, and one beyond it.
        for (int puff = 0; puff < 8; ++puff)
            list.Add(Puff{.position = {0.3f * (puff % 3 - 1), 0.5f, 4 + 0.5f * puff}, .color = {1, 1, 1, wallOpacity}});
        list.Add(Puff{.position = {6, 0.5f, 9}});
        list.Add(Puff{.position = {0, 0.5f, 16}});
        list.Finish();
        std::vector<float> opacities;
        for (const Puff& puff : list.Puffs()) opacities.push_back(puff.color.a);
        return opacities;  // far to near: beyond, beside, then the wall
    };
    const auto seeThrough = [](std::span<const float> wall) {
        float light = 1;
        // Each puff passes on what it does not cover, so two of opacity 0.5 let 0.25 of the light
        // through, and a single one of opacity 1 lets none.
        for (const float opacity : wall) light *= 1 - opacity;
        return light;
    };

    const std::vector<float> bystander = look(std::nullopt, 1);
    ASSERT_EQ(bystander.size(), 10u);
    // Without a subject no puff may be thinned, not even the wall.
    EXPECT_TRUE(std::ranges::all_of(bystander, [](float opacity) { return opacity == 1; }));

    const std::vector<float> driver = look(car, 1);
    ASSERT_EQ(driver.size(), 10u);
    // Entries 0 and 1 are the puffs beyond and beside the car, which do not hide it and keep their
    // full opacity.
    EXPECT_EQ(driver[0], 1);
    EXPECT_EQ(driver[1], 1);
    EXPECT_GT(seeThrough(std::span(driver).subspan(2)), 0.4f);
    // The wall is to be thinned, not removed, so no puff may drop to zero.
    EXPECT_TRUE(std::ranges::all_of(std::span(driver).subspan(2), [](float opacity) { return opacity > 0; }));

    // A veil that the car shows through already is left as it is.
    const std::vector<float> veil = look(car, 0.05f);
    // Eight puffs of 0.05 let 0.95 to the power of 8 through, about 0.66, which is more than the
    // 0.4 asked of the thinned wall.
    EXPECT_EQ(veil, look(std::nullopt, 0.05f));
}

TEST_F(RenderDataTest, TheNearestLampsShineAndTheLastFadesAsTheNextGainsOnIt) {
    std::vector<const Light*> lights;
    for (const float z : {40.1f, 5.f, -30.f, 40.f}) lights.push_back(&Scene::Create("Lamp", {0, 0, z}).Add<Light>());
    // The lamp at -30 is nearer than those at 40 but lies behind the view, so the two places go to
    // 5 and 40.
    const std::vector<Lamp> lamps = ChooseLamps(lights, {}, Scene::CreateWith<Camera>("Camera").ViewFrustum(), 2);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0].color, Vec3(1));
    EXPECT_EQ(lamps[1].position.z, 40);
    // The lamp at 40.1 is almost as near as this one. Having faded nearly to black by then, the
    // last lamp can give up its place without a visible jump.
    EXPECT_LT(lamps[1].color.r, 0.05f);
}

TEST_F(RenderDataTest, AnAnimatorCrossFadesAndKeepsItsPlaceWhenItsSpeedChanges) {
    Animator& animator = Scene::CreateWith<Animator>("Figure");
    animator.states = std::make_shared<std::vector<AnimationState>>(
        std::vector<AnimationState>{{"Idle", 1, {}}, {"Wave", 10, [](float phase) {
                                                          return AnimationPose{{1, phase, 0, 0}};
                                                      }}});
    animator.CrossFade("Wave", 2);
    // An unknown name must be ignored; were it taken up, a fade of 0 would end the wave at once.
    animator.CrossFade("Unknown", 0);
    RunFor(1);
    // One second into a fade of two, so the wave's constant weight of 1 counts half.
    EXPECT_NEAR(animator.Pose().shapeWeights.x, 0.5f, 1e-3f);
    animator.SetSpeed(3);
    RunFor(1);
    // The fade is complete. The first second moved the phase by 1/10 and the second, at triple
    // speed, by 3/10; applying the new speed to the whole time would give 0.6.
    EXPECT_NEAR(animator.Pose().shapeWeights.y, 0.4f, 1e-3f);
}

TEST_F(RenderDataTest, SmokeAndTrailsStayBehindAndDieAway) {
    SceneObject& wheel = Scene::Create("Wheel");
    ParticleSystem& smoke = wheel.Add<ParticleSystem>();
    TrailRenderer& trail = wheel.Add<TrailRenderer>();
    // The wheel moves half a unit a frame and ends at z = 25.5, so puffs and trail points must
    // stay where they were made for the bounds to grow this long.
    for (int frame = 0; frame < 52; ++frame) {
        wheel.SetPosition({0, 0, frame * 0.5f});
        RunFrames();
    }
    EXPECT_NEAR(smoke.ParticleCount(), 10 * Quality::Settings().puffsPerParticle, 1);
    EXPECT_GT(smoke.WorldBounds().Size().z, 15);
    EXPECT_GT(trail.WorldBounds().Size().z, 25);

    smoke.emitting = trail.emitting = false;
    RunFor(trail.lifetime + 0.1);
    // Neither count can be negative, so a sum of zero means that both are empty.
    EXPECT_EQ(smoke.ParticleCount() + trail.PointCount(), 0u);
}

}  // namespace
}  // namespace gravlin
