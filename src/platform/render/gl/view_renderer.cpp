/*
 * Draws one camera's view of the scene into a framebuffer. Draw gathers lights, atmosphere and
 * camera pose into a View for the passes and a ViewBlock for the shaders, then has the live
 * renderers fill the draw list. The list is drawn as shadow casters first, then solid things, sky,
 * blended things, smoke and halos. The passes share GL state and one uniform buffer, so the order
 * of the calls matters.
 */
#include "platform/render/gl/view_renderer.h"

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace gravlin::gl {
namespace {

/// Things whose diagonal would be fewer pixels long are not drawn.
constexpr float kSmallestPixels = 2.5f;
/// Degrees. A longer lens than this brings things closer, and their detail with them.
constexpr float kPlainFieldOfView = 50;
/// m. A room is small, so its shadows can be finer.
constexpr float kIndoorShadowRadius = 12;

// A sun counts whatever its layer, so that a camera that sees few layers still has daylight.
std::vector<const Light*> LiveLights(LayerMask layers) {
    std::vector<const Light*> lights;
    for (const Light* light : Scene::FindAll<Light>()) {
        if (light->IsLive() && (layers & LayerBit(light->Object().layer) || light->type == LightType::Sun))
            lights.push_back(light);
    }
    return lights;
}

/// The ball round the meshes of what the camera keeps in sight.
std::optional<DrawList::Subject> SubjectOf(const Camera& camera) {
    if (!camera.keepInSight) return std::nullopt;
    Bounds bounds;
    for (const MeshRenderer* part : camera.keepInSight->GetAllBelow<MeshRenderer>())
        if (part->IsLive()) bounds.Include(part->WorldBounds());
    if (bounds.IsEmpty()) return std::nullopt;
    // Half the diagonal of the box is the radius: a box of 2 by 1 by 2 has a diagonal of 3, so the
    // ball's radius is 1.5.
    return DrawList::Subject{bounds.Centre(), Length(bounds.Size()) / 2};
}

AtmosphereSettings SceneAtmosphere() {
    const Atmosphere* atmosphere = Scene::Find<Atmosphere>();
    return atmosphere && atmosphere->IsLive() ? AtmosphereSettings(*atmosphere) : AtmosphereSettings();
}

Daylight::Sun SunAmong(std::span<const Light* const> lights, const AtmosphereSettings& atmosphere) {
    const auto sun = std::ranges::find(lights, LightType::Sun, &Light::type);
    // Without a sun in the scene, the outdoors gets one of full intensity and a room gets none.
    if (sun == lights.end()) return {.intensity = atmosphere.indoors ? 0.f : 1.f};
    return {-(*sun)->Object().Forward(), Rgb((*sun)->color), (*sun)->intensity};
}

// Spare fourth components carry single numbers, such as the time beside the eye. The shadow matrix
// and the last parts of keyDirection and keyColor are placeholders until Draw fills them in.
ViewBlock BlockFor(const View& view, const Mat4& viewProjection, const AtmosphereSettings& atmosphere) {
    const Daylight& light = view.daylight;
    return {.viewProjection = viewProjection,
            .worldToShadow = Mat4(1),
            .eye = {view.pose.position, Time::Now()},
            .keyDirection = {light.keyDirection, 0},
            .keyColor = {light.key, 0},
            .skyLight = {light.fromSky, light.night},
            .groundLight = {light.fromGround, atmosphere.indoors.has_value()},
            .zenith = {light.zenith, atmosphere.cloudCover},
            .horizon = {light.horizon, 1 / atmosphere.hazeDistance},
            .horizonGlow = {light.horizonGlow, 0},
            .sunDirection = {light.sunDirection, 1 - light.night},
            .cloudLit = {light.cloudLit, 0},
            .cloudShade = {light.cloudShade, 0}};
}

void BeginPicture(const FrameBuffer& target, Viewport viewport, Vec3 background) {
    const Vec2 size(target.size.width, target.size.height), corner(viewport.x, viewport.y);
    const glm::ivec2 from = glm::round(corner * size);
    // Both edges are rounded, not the size, so that neighbours meet. Three viewports of a third
    // each on 100 pixels become 33, 34 and 33 wide, where rounded sizes would leave a pixel over.
    const glm::ivec2 extent =
        glm::max(glm::ivec2(glm::round((corner + Vec2(viewport.width, viewport.height)) * size)) - from, 0);
    target.Bind();
    glViewport(from.x, from.y, extent.x, extent.y);
    glScissor(from.x, from.y, extent.x, extent.y);
    // glClear heeds the scissor box but not the viewport, so a camera with part of the target
    // needs the test on to spare the rest.
    SetEnabled(GL_SCISSOR_TEST, viewport != Viewport{});
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void ViewRenderer::Send(const ViewBlock& block) {
    Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, viewBuffer);
}

void ViewRenderer::Collect(const Camera& camera, const DrawList::View& view) {
    list.Begin(view);
    for (const Renderer* renderer : Scene::FindAll<Renderer>()) {
        if (renderer->IsLive() && camera.cullingMask & LayerBit(renderer->Object().layer)) renderer->Draw(list);
    }
    list.Finish();
}

// Takes the block by value: the sun's projection goes into this copy, and the caller's block keeps
// the camera's.
void ViewRenderer::DrawShadows(ViewBlock block, const Mat4& projection, const View& view, Graphics::Statistics& stats) {
    block.viewProjection = projection;
    Send(block);
    shadowMap->BeginDrawing();
    meshes.Draw(list.Casters(), MeshPass::Purpose::Shadow, view, stats);
    shadowMap->EndDrawing();
}

void ViewRenderer::Draw(const Camera& camera, const FrameBuffer& target, Graphics::Statistics& stats) {
    const QualitySettings& quality = Quality::Settings();
    const std::vector<const Light*> lights = LiveLights(camera.cullingMask);
    const AtmosphereSettings atmosphere = SceneAtmosphere();
    const Pose pose = camera.Object().DrawnPose();
    const Mat4 projection = camera.ProjectionMatrix(), viewProjection = projection * ViewMatrix(pose);
    View view{pose, Frustum::Of(viewProjection), Daylight::Of(SunAmong(lights, atmosphere), atmosphere), {}};
    view.lamps = ChooseLamps(lights, pose.position, view.frustum, quality.maxLamps);
    for (Lamp& lamp : view.lamps) lamp.color *= atmosphere.exposure;
    ViewBlock block = BlockFor(view, viewProjection, atmosphere);

    // The map is kept from frame to frame and made anew only when the quality setting changes its
    // size.
    if (!shadowMap || shadowMap->size != quality.shadowMapSize) shadowMap.emplace(quality.shadowMapSize);
    const float shadowRadius = atmosphere.indoors ? kIndoorShadowRadius : quality.shadowRadius;
    const Mat4 shadowProjection =
        shadowMap->Projection(pose, camera.subjectDistance, view.daylight.keyDirection, shadowRadius);
    // With no taps or no key light, shadows could not be seen, so no casters are gathered or
    // drawn.
    const bool shadowed = quality.shadowTaps > 0 && view.daylight.key != Vec3(0);
    // The pixels that one unit covers at distance 1. If projection[1][1] is 1 and the picture 1080
    // high, that is 540, and the smallest size is 2.5 / 540, about 0.005.
    const float pixelsPerUnit = projection[1][1] * target.size.height * camera.viewport.height / 2;
    // Detail distance grows with a long lens: a field of view of 25 degrees doubles it, while one
    // of 50 or more leaves it alone.
    Collect(camera, {.eye = pose.position,
                     .frustum = view.frustum,
                     .shadowFrustum = shadowed ? std::optional(Frustum::Of(shadowProjection)) : std::nullopt,
                     .smallestSize = kSmallestPixels / pixelsPerUnit,
                     .detailDistance = quality.detailDistance * std::max(kPlainFieldOfView / camera.fieldOfView, 1.f),
                     .subject = SubjectOf(camera)});

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Blending is still on from the previous view, which ends with its blended things.
    glDisable(GL_BLEND);
    if (shadowed) DrawShadows(block, shadowProjection, view, stats);
    block.worldToShadow = ShadowMap::Lookup(shadowProjection);
    // The width of one shadow texel in the world: a radius of 12 on a map of 1024 gives about
    // 0.023. The next line holds the same step in texture coordinates.
    block.keyDirection.w = 2 * shadowRadius / shadowMap->size;
    block.keyColor.w = 1.f / shadowMap->size;
    // The shadow pass has put the sun's projection in the shared buffer, so the camera's block
    // must be sent before the picture is drawn.
    Send(block);

    BeginPicture(target, camera.viewport, camera.background ? Rgb(*camera.background) : view.daylight.horizon);
    meshes.Draw(list.Solid(), MeshPass::Purpose::Picture, view, stats);
    // From here on things are tested against the solid depth but leave none of their own, so
    // blended surfaces do not hide each other.
    glDepthMask(GL_FALSE);
    // Coming after the solid things, the sky is not shaded where they already cover it.
    if (!camera.background && !atmosphere.indoors) (sky ? *sky : sky.emplace()).Draw(view);
    glEnable(GL_BLEND);
    meshes.Draw(list.Blended(), MeshPass::Purpose::Picture, view, stats);
    puffs.DrawSmoke(list.Puffs(), view);
    puffs.DrawHalos(lights, view);
    // glClear also obeys this mask, so the next clear of a depth buffer would do nothing if it
    // stayed off.
    glDepthMask(GL_TRUE);
    ++stats.views;
}

}  // namespace gravlin::gl
