#include "content/races/race_events.h"
#include "content/kit/kit.h"
#include "content/races/courses.h"
#include "content/screens/shared_plates.h"
#include "content/town/models/pieces.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "gameplay/arena/daynight_system.h"
#include "gameplay/race/checkpoint.h"
#include "gameplay/race/pre_race_cinematic_camera.h"
#include "gameplay/race/pre_race_setup_script.h"
#include "gameplay/race/race_event.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace gravlin::races {
namespace {

constexpr int kGridSlots = 5;        ///< the player and four rivals
constexpr float kRowGap = 7;         ///< m
constexpr float kSlotSide = 2.4f;    ///< m either side of the centre line
constexpr float kGateHeight = 4.6f;  ///< m to the banner
/// m from the tarmac's edge to a post of a gate or a gantry: clear of a car that cuts the kerb and of the chase camera.
constexpr float kPostClearance = 2.5f;
constexpr float kAreaLength = 26;  ///< m of street round the grid that counts as the race's area
constexpr int kCameraDepth = 20;   ///< in front of the chase camera
/// The start gantry over the middle of the grid, back from the corner that cars cut: tall enough to stand above the
/// stalls and walls round a grid, so that it shows down the streets that lead to it.
constexpr float kGantryBoard = 7.4f;  ///< m to the foot of the race's name
constexpr float kGantryHeight = 10;   ///< m to the top of its posts
constexpr Vec2 kNameBoard{11, 2.2f};  ///< m
constexpr Vec2 kPressBoard{6.5f, 1};  ///< m, under the name

/// The info panel in a split screen's half, in canvas units: it has to fit between the clock above it and the car's
/// roof below it, so it is wider and its lines closer than on one screen.
constexpr float kSplitPanelWidth = 560;
constexpr float kSplitPanelTop = 170;
constexpr Vec2 kSplitPanelPadding{34, 24};
constexpr float kSplitPanelGap = 10;

std::shared_ptr<Material> GridPaint() {
    auto paint = std::make_shared<Material>(*kit::materials::Matte());
    paint->name = "GridPaint";
    paint->decalLayer = 3;
    return paint;
}

void Chequers(MeshBuilder& mesh, float width, float depth, float square) {
    const int across = static_cast<int>(width / square), deep = static_cast<int>(depth / square);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < deep; ++j)
            mesh.Paint((i + j) % 2 == 0 ? kWhite : palette::kCharcoal)
                .At({(i + 0.5f) * square - width / 2, 0, (j + 0.5f) * square - depth / 2})
                .Floor({square, square});
}

/// The banner across the street between the posts, `span` metres apart.
void GateBanner(MeshBuilder& mesh, float span, bool finish) {
    if (finish) {
        mesh.At({0, kGateHeight, 0}).Group([&] {
            for (int i = 0; i < static_cast<int>(span / 0.6f); ++i)
                for (int row = 0; row < 2; ++row)
                    mesh.Paint((i + row) % 2 == 0 ? kWhite : palette::kCharcoal)
                        .At({(i + 0.5f) * 0.6f - span / 2, row * 0.6f, 0})
                        .Box({0.6f, 0.6f, 0.12f});
        });
    } else {
        mesh.Paint(theme::kAccent).At({0, kGateHeight + 0.3f, 0}).Box({span, 0.9f, 0.14f}, 0.03f);
        mesh.Paint(theme::kGold).At({0, kGateHeight + 0.3f, 0}).Box({span * 0.4f, 0.3f, 0.16f});
    }
}

void GatePost(MeshBuilder& mesh) {
    mesh.Paint(palette::kCharcoal).Cylinder(0.16f, kGateHeight + 0.6f, 10);
}

/// A post of a gate or of a gantry: solid, as the street's lamps are, and clear of the tarmac.
void AddPost(SceneObject& frame, float across, float height, const char* key, const kit::Model& model) {
    SceneObject& post = frame.AddChild("Post", {across, 0, 0});
    town::MakeSolid(post, {}, {0.45f, height, 0.45f});
    kit::Show(post, key, model);
}

void AddGate(SceneObject& event, const Leg& leg, const GateSpot& spot, int id, bool finish, RaceEvent& race) {
    const float width = leg.street->width, span = width + 2 * kPostClearance;
    SceneObject& gate = event.AddChild(fmt::format("{}_{}", finish ? "Finish" : "Checkpoint", id));
    gate.SetPose(leg.At(spot.distance));
    BoxCollider& box = gate.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {width + 2, 5, 3};
    box.center = {0, 2.5f, 0};
    kit::Show(gate, fmt::format("race_gate_{:.0f}_{}", span, finish),
              [&](MeshBuilder& m) { GateBanner(m, span, finish); });
    for (const float side : {-1.0f, 1.0f})
        AddPost(gate, side * span / 2, kGateHeight + 0.6f, "race_gate_post", GatePost);
    Checkpoint& checkpoint = gate.Add<Checkpoint>([&](Checkpoint& c) {
        c.checkpointID = id;
        c.parentRaceEvent = race;
    });
    if (finish) gate.Add<FinishLine>().parentRaceEvent = race;
    race.checkpoints.push_back(checkpoint);
}

void GantryPost(MeshBuilder& mesh) {
    mesh.Paint(palette::kCharcoal).Taper(0.32f, 0.22f, kGantryHeight, 10);
}

/// The truss that carries the boards, and the lamp heads along its top.
void GantryBeam(MeshBuilder& mesh, float span) {
    for (const float y : {kGantryBoard - 1.5f, kGantryHeight - 0.35f})
        mesh.Paint(palette::kCharcoal).At({0, y, 0}).Box({span, 0.3f, 0.3f});
    for (float x = -span / 2; x <= span / 2; x += 1.6f)
        mesh.Paint(palette::kCharcoal).Tube({{x, kGantryBoard - 1.5f, 0}, {x + 0.8f, kGantryHeight - 0.35f, 0}}, 0.06f);
}

void GantryLamps(MeshBuilder& mesh, float span) {
    for (const float x : {-span / 3, 0.0f, span / 3})
        mesh.Paint(kWhite).At({x, kGantryHeight - 0.1f, 0}).Box({1.4f, 0.35f, 0.7f});
}

/// Over the middle of the grid, boards on both faces: the race's name and how to start it, lit after dusk.
void AddStartGantry(SceneObject& event, const Leg& leg, const Course& course) {
    const float span = leg.street->width + 2 * kPostClearance;
    SceneObject& gantry = event.AddChild("StartGantry");
    gantry.SetPose(leg.At(course.gridFront - kRowGap));
    for (const float side : {-1.0f, 1.0f})
        AddPost(gantry, side * span / 2, kGantryHeight, "race_gantry_post", GantryPost);
    kit::Show(gantry, fmt::format("race_gantry_{:.0f}", span), [&](MeshBuilder& m) { GantryBeam(m, span); });
    kit::Show(
        gantry.AddChild("Lamps"), fmt::format("race_gantry_lamps_{:.0f}", span),
        [&](MeshBuilder& m) { GantryLamps(m, span); }, kit::materials::NightGlow());
    for (const Quat& facing : {Quat{}, Yaw(180)}) {
        town::AddSign(gantry, course.name, {facing * Vec3{0, kGantryBoard, 0.2f}, facing}, kNameBoard, theme::kAccent,
                      kWhite);
        town::AddSign(gantry, "Press E to race", {facing * Vec3{0, kGantryBoard - 1.2f, 0.2f}, facing}, kPressBoard,
                      theme::kGold, palette::kCharcoal);
    }
    for (const float x : {-span / 3, span / 3}) {
        SceneObject& lamp = gantry.AddChild("Floodlight", {x, kGantryHeight - 0.5f, 1.5f});
        lamp.SetTag(DaynightSystem::kNightLightTag);
        lamp.Add<Light>([](Light& light) {
            light.color = Color::Hex(0xFFE2B0);
            light.intensity = 1.6f;
            light.range = 26;
            light.halo = 1.6f;
        });
    }
}

/// Slot boxes for the grid and a chequered line across the street at its front: the area that E starts.
void PaintGrid(SceneObject& event, const Leg& leg, const Course& course, RaceEvent& race) {
    MeshBuilder paint;
    for (int slot = 0; slot < kGridSlots; ++slot) {
        const float along = course.gridFront - kRowGap * (slot / 2);
        const float side = slot % 2 == 0 ? -kSlotSide : kSlotSide;
        SceneObject& place = event.AddChild(fmt::format("GridSlot_{}", slot + 1));
        place.SetPose(leg.At(along, side));
        race.startingPoints.push_back(place);
        const Mat4 frame = event.WorldMatrix();
        const Vec3 at = TransformPoint(glm::inverse(frame), place.Position()) + Vec3{0, 0.03f, 0};
        paint.Paint(kWhite).At(at + Vec3{0, 0, 2.6f}).Floor({2.4f, 0.18f});
        paint.At(at + Vec3{-1.2f, 0, 1.3f}).Floor({0.18f, 2.6f});
        paint.At(at + Vec3{1.2f, 0, 1.3f}).Floor({0.18f, 2.6f});
    }
    const Vec3 line = TransformPoint(glm::inverse(event.WorldMatrix()), leg.At(course.gridFront + 4).position);
    paint.At(line + Vec3{0, 0.03f, 0}).Group([&] { Chequers(paint, leg.street->width - 1, 1.2f, 0.6f); });
    if (!paint.IsEmpty())
        kit::Show(
            event.AddChild("GridPaint"), "", [&](MeshBuilder& m) { m = std::move(paint); }, GridPaint());
}

void AddFlyThrough(SceneObject& event, const Leg& leg, const Course& course, RaceEvent& race) {
    const Vec3 grid = leg.At(course.gridFront - kRowGap).position;
    const Vec3 ahead = leg.At(course.gridFront + 40).position;
    const Vec3 right = leg.At(0, 1).position - leg.At(0).position;
    const std::vector<std::pair<Vec3, Vec3>> shots = {
        {ahead + Vec3{0, 9, 0}, grid},
        {grid + right * 9.0f + Vec3{0, 2.5f, 0}, grid},
        {leg.At(course.gridFront - 3 * kRowGap).position + Vec3{0, 4, 0}, ahead},
    };
    SceneObject& camera = event.AddChild("PreRaceCamera");
    camera.SetPose({shots.front().first, Facing(shots.front().second - shots.front().first)});
    camera.Add<Camera>().depth = kCameraDepth;
    auto& flyer = camera.Add<PreRaceCinematicCamera>();
    flyer.movementSpeed = 7;
    for (size_t i = 0; i < shots.size(); ++i) {
        SceneObject& point = event.AddChild(fmt::format("CameraWaypoint_{}", i + 1));
        point.SetPose({shots[i].first, Facing(shots[i].second - shots[i].first)});
        flyer.cameraWaypoints.push_back(point);
    }
    race.cinematicCamera = flyer;
}

/// In player 1's half of a split screen: player 1 starts the race. The half is too narrow for the panel beside the car
/// on the grid, so there it lies along the half's top, between the clock and the car's roof, and clear of the race's
/// outcome at the half's left.
SceneObject& AddPanel(const Course& course) {
    const bool split = IsSplitScreenSession();
    const theme::Node screen = theme::Screen("RaceInfo_" + course.name, 6);
    const theme::Node panel = AddFirstHalf(screen)
                                  .Panel("Panel")
                                  .Width(split ? kSplitPanelWidth : 430)
                                  .Pin(split ? Anchor::TopRight : Anchor::Right, {-28, split ? kSplitPanelTop : 0});
    panel.Caption(course.config.raceType == RaceConfig::RaceType::Circuit ? "CIRCUIT RACE" : "SPRINT RACE")
        .Ink(theme::kAccent);
    const theme::Node heading = panel.Heading(course.name);
    if (split) {
        panel.Pad(kSplitPanelPadding.x, kSplitPanelPadding.y).Gap(kSplitPanelGap);
        heading.OneLine(Overflow::Shrink);
    }
    panel.Text(course.blurb).Muted();
    const int laps = course.config.numberOfLaps;
    panel.Text(fmt::format("{} · {:.0f} m · 4 rivals", laps == 1 ? "1 lap" : fmt::format("{} laps", laps),
                           course.config.raceDistance * 1000));
    panel.Row().Pad(14, 6).Fill(theme::kAccent).Round(4).Text("Press E to race · Q to quit", 24).Bold();
    screen.Object().SetActive(false);
    return screen.Object();
}

}  // namespace

void AddRaceEvent(SceneObject& parent, const town::StreetPlan& plan, const Course& course) {
    const std::vector<Leg> legs = LegsOf(plan, course);
    const Leg& first = legs.front();
    SceneObject& event = parent.AddChild(course.name);
    event.SetPose(first.At(course.gridFront - kRowGap));
    BoxCollider& area = event.Add<BoxCollider>();
    area.isTrigger = true;
    area.size = {first.street->width + 4, 4, kAreaLength};
    area.center = {0, 2, 0};

    RaceEvent& race = event.Add<RaceEvent>([&](RaceEvent& race) {
        race.eventName = course.name;
        race.raceConfig = course.config;
        race.preRaceSetupScript = event.Add<PreRaceSetupScript>();
    });
    for (size_t i = 0; i < course.gates.size(); ++i) {
        const GateSpot& spot = course.gates[i];
        AddGate(event, legs[spot.leg], spot, static_cast<int>(i), i + 1 == course.gates.size(), race);
    }
    PaintGrid(event, first, course, race);
    AddStartGantry(event, first, course);
    AddFlyThrough(event, first, course, race);
    race.raceInfoUI = AddPanel(course);
}

}  // namespace gravlin::races
