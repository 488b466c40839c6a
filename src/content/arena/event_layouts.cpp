/*
 * Sets out the obstacles for the arena's events. A table pairs an event id with a builder
 * function, and ObstacleLayouts wraps each pair in a preset that runs the builder on whatever root
 * object it is given. The builders keep no state and work through the pieces in obstacles.h. Lines
 * and rings leave out pieces that would land on the starting grid, but a single AddCone, AddDrum,
 * AddTyreStack or AddBarrier does not check, so spots passed to those directly have to be clear of
 * it already.
 */
#include "content/arena/arena_plan.h"
#include "content/arena/event_dressing.h"
#include "content/arena/obstacles.h"

namespace gravlin::arena {
namespace {

using Build = void (*)(SceneObject&);

using namespace spots;

void MainGate(SceneObject& layout) {
    // A small island to circle, and cones that mark the way in from the east gate.
    ConeRing(layout, kMiddle, 6, 8);
    for (const float side : {-1.0f, 1.0f}) ConeLine(layout, {84, 0, side * 9}, {62, 0, side * 9}, 5.5f);
}

void BurnTheTyres(SceneObject& layout) {
    for (const Vec3& post : kDonutPosts) AddTyreStack(layout, post);
}

void ClippingPoints(SceneObject& layout) {
    for (const Vec3& spot : kClippingPoints) AddDrum(layout, spot);
    for (const Vec3& spot : {Vec3{-56, 0, 24}, {-22, 0, 50}, {22, 0, 50}, {56, 0, 24}}) AddCone(layout, spot);
}

void Slalom(SceneObject& layout) {
    for (int gate = 0; gate < 9; ++gate) {
        // Gates stand 16 m apart from x = -64 to 64 and alternate between z = 8 and z = 22, so
        // gate 0 has its cones at z = 6 and 10, and gate 1 at z = 20 and 24.
        const float x = -64 + 16.0f * gate, z = gate % 2 == 0 ? 8 : 22;
        AddCone(layout, {x, 0, z - 2});
        AddCone(layout, {x, 0, z + 2});
    }
}

void GrandstandRun(SceneObject& layout) {
    // A lane along the north stands, for a slide in front of the crowd.
    ConeLine(layout, {-50, 0, 44}, {50, 0, 44}, 6);
    ConeRing(layout, {-60, 0, 10}, 4, 6);
    ConeRing(layout, {60, 0, 10}, 4, 6);
}

/// The ways out to the streets are marked; the town does the rest.
void StreetGates(SceneObject& layout) {
    for (const float side : {-1.0f, 1.0f}) {
        // The rows close in from 24 m apart to 18 m, which makes a funnel towards each gate.
        ConeLine(layout, {50, 0, side * 12}, {80, 0, side * 9}, 5);
        ConeLine(layout, {-50, 0, side * 12}, {-80, 0, side * 9}, 5);
    }
}

/// The fuel company's drums stand at the gates.
void FuelDrumGates(SceneObject& layout) {
    // The x loop stops short of 80, so a row has four drums, at 52, 59, 66 and 73, and the four
    // rows make sixteen.
    for (const float end : {-1.0f, 1.0f})
        for (const float side : {-1.0f, 1.0f})
            for (float x = 52; x < 80; x += 7) AddDrum(layout, {end * x, 0, side * 11});
}

/// A sponsor's own street race: the gates are walled with barriers and a chicane waits before each.
void BarrierGates(SceneObject& layout) {
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f}) BarrierLine(layout, {end * 58, 0, side * 10}, {end * 78, 0, side * 9});
        ConeLine(layout, {end * 40, 0, -6}, {end * 40, 0, 6}, 3);
    }
}

void InTheCircle(SceneObject& layout) {
    ConeRing(layout, kMiddle, 24, 16);
    AddDrum(layout, kMiddle);
}

void GrandstandSlide(SceneObject& layout) {
    // Each wall is 36 m, or 18 barriers, and the 16 m between them is left open in front of the
    // stand.
    BarrierLine(layout, {-44, 0, 50}, {-8, 0, 50});
    BarrierLine(layout, {8, 0, 50}, {44, 0, 50});
    ConeRing(layout, kMiddle, 5, 6);
}

void SableBarriers(SceneObject& layout) {
    // The two walls at z = -14 are centred on the gaps between the three at z = 30, so a straight
    // run through a gap meets a wall.
    for (const float x : {-48.0f, 0.0f, 48.0f}) BarrierLine(layout, {x - 8, 0, 30}, {x + 8, 0, 30});
    for (const float x : {-24.0f, 24.0f}) BarrierLine(layout, {x - 8, 0, -14}, {x + 8, 0, -14});
}

void BarrierKiss(SceneObject& layout) {
    // Eight short walls round the pitch, each to be kissed with the rear bumper.
    for (int wall = 0; wall < 8; ++wall) {
        // The half step of 22.5 degrees keeps the walls off the pitch's own axes.
        const Quat around = Yaw(45.0f * wall + 22.5f);
        const Vec3 centre = kMiddle + around * kForward * 34.0f;
        const Vec3 along = around * kRight * 5.0f;
        // Testing the centre drops a wall as a whole. BarrierLine tests piece by piece, and on its
        // own could leave a stub of a wall at the edge of the grid.
        if (!IsOnTheGrid(centre)) BarrierLine(layout, centre - along, centre + along);
    }
}

void SmokeFest(SceneObject& layout) {
    // Three stacks in a tight triangle at each post. Their colliders are 0.8 m square, so offsets
    // of 0.9 m across and 0.8 m back keep them from overlapping.
    for (const Vec3& spot : kSmokePosts)
        for (const Vec3& step : {Vec3{0}, {0.9f, 0, 0}, {0.45f, 0, 0.8f}}) AddTyreStack(layout, spot + step);
}

void ApexPredator(SceneObject& layout) {
    // A figure of eight: two apex drums, with cones where the loops cross.
    for (const Vec3& loop : kEightLoops) {
        AddDrum(layout, loop);
        ConeRing(layout, loop, 3, 5);
    }
    ConeLine(layout, {0, 0, -4}, {0, 0, 24}, 7);
}

void SoundsInvitational(SceneObject& layout) {
    // A stage of speaker stacks in the middle.
    for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) AddBarrier(layout, {kMiddle + Vec3{x, 0, 0}, {}});
    for (const float x : {-7.0f, 7.0f}) AddTyreStack(layout, kMiddle + Vec3{x, 0, 2});
    ConeRing(layout, kMiddle, 14, 12);
}

void EsportsCircuit(SceneObject& layout) {
    for (const Pose& gate : CircuitGates()) {
        // Half the opening is 12 m, measured along the gate's own right, so the drums follow the
        // gate's heading.
        for (const float side : {-1.0f, 1.0f}) AddDrum(layout, gate.position + gate.rotation * kRight * (side * 12));
    }
}

void ZendaroClash(SceneObject& layout) {
    // Each diagonal is about 105.7 m, which ConeLine splits into 13 steps. The crossing at (0, 8)
    // falls halfway between two cones on both lines and stays open; an even number of steps would
    // put two cones on that one spot.
    ConeLine(layout, {-46, 0, -18}, {46, 0, 34}, 8);
    ConeLine(layout, {-46, 0, 34}, {46, 0, -18}, 8);
}

void NeonNight(SceneObject& layout) {
    ConeRing(layout, kMiddle, 30, 14);
    for (const float x : {-56.0f, 56.0f}) AddDrum(layout, {x, 0, 5});
}

void MidnightSpin(SceneObject& layout) {
    for (const float x : {-30.0f, 30.0f}) {
        AddTyreStack(layout, {x, 0, 8});
        ConeRing(layout, {x, 0, 8}, 14, 10);
    }
}

void OldCrew(SceneObject& layout) {
    for (const Vec3& spot : {Vec3{-62, 0, 40}, {62, 0, 40}, {-62, 0, -20}, {62, 0, -20}}) AddTyreStack(layout, spot);
}

// The id names both the preset and its root object, so an entry's id has to match its event
// exactly.
const std::pair<const char*, Build> kLayouts[] = {
    {"borrowdale_main_gate", MainGate},         {"chisa_matayera", BurnTheTyres},
    {"clipping_point_madness", ClippingPoints}, {"kurova_slalom", Slalom},
    {"grandstand_first_run", GrandstandRun},    {"shumba_street_gp", StreetGates},
    {"kupinda_mucircle", InTheCircle},          {"grandstand_slide", GrandstandSlide},
    {"sable_barriers", SableBarriers},          {"dira_moto_masters", FuelDrumGates},
    {"barrier_kiss_exhibition", BarrierKiss},   {"smoke_fest", SmokeFest},
    {"apex_predator_finals", ApexPredator},     {"tavrimo_sounds_invitational", SoundsInvitational},
    {"tavrimo_ecosystem_gp", BarrierGates},     {"tavrimo_esports_live", EsportsCircuit},
    {"the_zendaro_clash", ZendaroClash},        {"neon_tarmac_night_reign", NeonNight},
    {"midnight_spin_fest", MidnightSpin},       {"prologue_gusheshe", OldCrew},
};

}  // namespace

std::vector<ObstacleLayoutPreset> ObstacleLayouts() {
    std::vector<ObstacleLayoutPreset> presets;
    for (const auto& [eventId, build] : kLayouts) {
        // The lambda copies the function pointer, so the preset stays usable after the loop has
        // moved on.
        presets.push_back(
            {eventId, {fmt::format("Obstacles_{}", eventId), [build](SceneObject& root) { build(root); }}});
    }
    return presets;
}

}  // namespace gravlin::arena
