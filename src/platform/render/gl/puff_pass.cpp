/*
 * Turns puffs of smoke and the glare of lamps into camera-facing octagons and draws them blended.
 * DrawSmoke and DrawHalos work out the colours, AddDisc appends the geometry to shared vertex and
 * index lists, and Flush draws the lists in one call and empties them. The caller must have
 * blending on and depth writes off, since nothing here sets them.
 */
#include "platform/render/gl/puff_pass.h"

#include "platform/render/gl/device_texture.h"
#include "platform/render/light.h"
#include "platform/render/noise_images.h"

namespace gravlin::gl {
namespace {

/// An octagon wastes fewer blended pixels on empty corners than a square.
constexpr uint32_t kCorners = 8;
/// The share of its radius over which a puff fades in above its floor.
constexpr float kFloorFade = 0.45f;
/// A spot's glare seen from the side of its cone, against that seen from inside it.
constexpr float kSideGlare = 0.3f;

}  // namespace

PuffPass::PuffPass() : billows(PaintPuff(), {.repeat = false, .mipmaps = false}) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (int location = 0; location < 4; ++location)
        SetAttribute(location, 4, GL_FLOAT, sizeof(Vertex), location * sizeof(Vec4));
}

// Lays out one octagon in the camera's plane, rolled by the puff's angle. The direction to the
// light, tilted upwards, is given along the disc's own axes, so that the shader can shade it as if
// it were round.
void PuffPass::AddDisc(const Puff& puff, Vec3 lit, Vec3 shade, const View& view) {
    const Quat turned = view.pose.rotation * AxisRotation(kForward, Degrees(puff.angle));
    const Vec3 right = turned * kRight, up = turned * kUp;
    const Vec3 toLight = Normalized(view.daylight.keyDirection + kUp * 0.5f);
    const uint32_t first = vertices.size();
    for (uint32_t corner = 0; corner < kCorners; ++corner) {
        const Vec2 uv(std::cos(corner * 2 * kPi / kCorners), std::sin(corner * 2 * kPi / kCorners));
        const Vec3 position = puff.position + (right * uv.x + up * uv.y) * puff.radius;
        // The fourth component is the height above the floor in units of the fade: with radius 2
        // the fade is 0.9 high, so a corner 0.45 above the floor gets 0.5.
        vertices.push_back({{position, (position.y - puff.floor) / (puff.radius * kFloorFade)},
                            {uv, Dot(toLight, right), Dot(toLight, up)},
                            {lit, std::min(puff.color.a, 1.f)},
                            {shade, puff.thinning}});
        // A fan round the first corner: from the third corner on, each adds a triangle, so 8
        // corners make 6.
        if (corner >= 2) indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

// Compiles the program on first need, so a scene without smoke or glare never pays for it. The
// lists are emptied even if the program is unusable, or these discs would turn up in the next
// batch.
void PuffPass::Flush(std::optional<Program>& program, const char* defines) {
    if (indices.empty()) return;
    if (!program) program.emplace("puff.glsl", defines);
    if (program->Use()) {
        // The index buffer's binding is part of the vertex array, so the array has to be bound
        // first.
        glBindVertexArray(array);
        Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
        BindTexture(kBaseUnit, &billows);
        // The source colour is added unscaled, so the shader must have multiplied it by its alpha
        // already. The target's own alpha stays as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    }
    vertices.clear();
    indices.clear();
}

void PuffPass::DrawSmoke(std::span<const Puff> puffs, const View& view) {
    const Daylight& daylight = view.daylight;
    for (const Puff& puff : puffs) {
        Vec3 direct = daylight.key;
        for (const Lamp& lamp : view.lamps) direct += lamp.LightAt(puff.position) * 0.6f;
        const Vec3 color = ToLinear(Rgb(puff.color));
        AddDisc(puff, color * (daylight.fromSky * 1.6f + direct), color * (daylight.fromSky * 1.35f + direct * 0.25f),
                view);
    }
    Flush(smoke, "");
}

void PuffPass::DrawHalos(std::span<const Light* const> lights, const View& view) {
    for (const Light* light : lights) {
        if (!(light->halo > 0) || !view.frustum.Intersects(light->Object().Position(), light->halo)) continue;
        const Lamp lamp = Lamp::Of(*light);
        const Vec3 toEye = view.pose.position - lamp.position;
        // A spot shows no glare from behind. It reaches its full value once the cosine between its
        // axis and the direction to the eye is a third, about 70 degrees off the axis.
        const float facing = light->type == LightType::Spot ? Clamp01(Dot(Normalized(toEye), lamp.forward) * 3) : 1;
        const float strength = facing * Lerp(kSideGlare, 1, lamp.Aim(view.pose.position)) *
                               Clamp01(light->intensity * 2) * Progress(1, 3, Length(toEye) / light->halo);
        if (strength <= 0) continue;
        // Drawn in front of the lamp, so that its own housing does not cut into it.
        const Vec3 position = lamp.position + Normalized(toEye) * (light->halo * 0.5f);
        AddDisc({.position = position, .radius = light->halo, .color = kWhite.WithAlpha(strength)},
                ToLinear(Rgb(light->color)) * 1.5f, {}, view);
    }
    Flush(halo, "#define HALO\n");
}

}  // namespace gravlin::gl
