/*
 * Lights the arena with one sun and a ring of floodlight masts, and adds the system that runs day
 * and night. That system is handed no references here: the sun and the lamps are marked with its
 * tags, so an object without its tag is not marked as part of the cycle.
 */
#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/kit/kit.h"
#include "gameplay/arena/daynight_system.h"
#include "platform/render/light.h"

namespace gravlin::arena {
namespace {

/// The sun rises behind the starting grid and sets across the far corner.
constexpr float kSunYaw = 60;
constexpr float kMastHeight = 30;
// Shared by the bank's housing, the lenses and the beam, so that they move together.
constexpr Vec3 kLampBank{0, kMastHeight, 0.8f};
// Fractions of a lap round the edge, mirrored about lap 0: 0.15 pairs with 0.85 and 0.35 with
// 0.65.
constexpr float kMastLaps[] = {0, 0.15f, 0.35f, 0.5f, 0.65f, 0.85f};

void Mast(MeshBuilder& mesh) {
    mesh.Paint(palette::kConcrete).Cylinder(1.1f, 1.5f, 6);
    mesh.Paint(palette::kSteel).Taper(0.55f, 0.22f, kMastHeight, 6);
    mesh.Paint(palette::kCharcoal).At(kLampBank, {25, 0, 0}).Box({7.4f, 3.8f, 0.5f});
}

void Lenses(MeshBuilder& mesh) {
    mesh.Paint(palette::kLamplight).At(kLampBank, {25, 0, 0}).Group([&] {
        for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f}) {
            // The housing is 0.5 deep, so z = 0.25 sets the lenses on its front face.
            for (const float y : {-0.9f, 0.9f}) mesh.At({x, y, 0.25f}, {90, 0, 0}).Cylinder(0.7f, 0.15f, 6);
        }
    });
}

// The lenses are an object apart from the mast because they need the glowing material and the
// night tag.
void AddFloodlight(SceneObject& arena, Pose foot) {
    SceneObject& mast = kit::Place(arena, "Floodlight", "Arena/Mast", Mast, nullptr, foot);
    SceneObject& lamps = kit::Place(mast, "Lamps", "Arena/Lenses", Lenses, kit::materials::Glow());
    lamps.SetTag(DaynightSystem::kNightLightTag);
    lamps.AddChild("Beam", kLampBank + kForward * 1.5f, FromEuler(42, 0, 0)).Add<Light>([](Light& light) {
        light.type = LightType::Spot;
        light.color = palette::kLamplight;
        light.intensity = 1.5f;
        light.range = 150;
        light.spotAngle = 150;
        light.halo = 11;
    });
}

}  // namespace

void AddLighting(SceneObject& arena) {
    SceneObject& sun = arena.AddChild("Sun", {}, FromEuler(45, kSunYaw, 0));
    sun.SetTag(DaynightSystem::kSunTag);
    sun.Add<Light>([](Light& light) { light.type = LightType::Sun; });
    // At 19 m back the masts clear the grandstands, whose rear walls end between 12 and 13 m from
    // the edge.
    for (const float lap : kMastLaps) AddFloodlight(arena, OnEdge(lap, 19));
    arena.AddChild("DaynightSystem").Add<DaynightSystem>();
}

}  // namespace gravlin::arena
