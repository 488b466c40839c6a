/*
 * Builds the grounds of the events as templates: a floor of tarmac or concrete, and painted
 * markings laid just above it. A table pairs an event id with a markings function, and
 * `GroundVariants` turns each row into a template. When a template is run, its markings function
 * draws through a `Paint`, whose rings and discs come down to `Line` and so to flat rectangles in
 * one mesh. The street events have no row in the table; `PlainGround` is the fallback.
 */
#include "content/arena/arena_plan.h"
#include "content/arena/event_dressing.h"
#include "content/kit/kit.h"

namespace gravlin::arena {
namespace {

using namespace spots;

// Lifts the paint off the floor's own plane, where the two surfaces would flicker through each
// other.
constexpr float kPaintHeight = 0.012f;  ///< m over the tarmac
constexpr float kLine = 0.35f;          ///< m wide
constexpr Color kRubber = palette::kRubber.WithAlpha(0);

/// Painted lines on the pitch.
class Paint {
public:
    // Keeps only a reference, so the builder must outlive the `Paint`; `GroundOf` makes a
    // short-lived one for each markings mesh.
    explicit Paint(MeshBuilder& mesh) : mesh(mesh) {}

    /// `dash` of every `period` m is painted; a period of 0 paints all of it.
    void Line(Vec3 from, Vec3 to, Color color, float width = kLine, float dash = 0, float period = 0) {
        const Vec3 along = to - from;
        const float length = Length(along);
        if (length <= 0) return;
        // Yaw is measured from z towards x, hence the order of the arguments; each piece's second
        // size then lies along the line.
        const float yaw = Degrees(std::atan2(along.x, along.z));
        mesh.Paint(color);
        const float step = period > 0 ? period : length;
        for (float start = 0; start < length; start += step) {
            // The last dash is cut at the line's end: with 4 m painted of every 8, a line of 105.7
            // m gets 14 dashes, the last 1.7 m long.
            const float piece = period > 0 ? std::min(dash, length - start) : length;
            const Vec3 centre = from + along * ((start + piece / 2) / length) + kUp * kPaintHeight;
            mesh.At(centre, {0, yaw, 0}).Floor({width, piece});
        }
    }

    void Ring(Vec3 centre, float radius, Color color, float width = kLine, bool dashed = false) {
        // Straight chords stand in for the curve, about 4.2 m each on a large ring: radius 38
        // takes 57. Below a radius of 8 m the minimum of 12 keeps the ring from turning into a
        // coarse polygon.
        const int pieces = std::max(12, RoundToInt(radius * 1.5f));
        for (int i = 0; i < pieces; ++i) {
            if (dashed && i % 2 == 1) continue;
            const Vec3 a = centre + Yaw(360.0f * i / pieces) * kForward * radius;
            const Vec3 b = centre + Yaw(360.0f * (i + 1) / pieces) * kForward * radius;
            Line(a, b, color, width);
        }
    }

    /// A filled disc, as rubber laid down by donuts.
    void Disc(Vec3 centre, float radius, Color color) {
        // The rings are 1 m apart but 1.05 m wide, so that neighbours overlap. Radius 7 takes
        // seven, from 0.5 to 6.5 m.
        for (float r = 0.5f; r < radius; r += 1) Ring(centre, r, color, 1.05f);
    }

    void Chequer(Vec3 centre, float across, float yaw) {
        const Quat turn = Yaw(yaw);
        for (int row = 0; row < 2; ++row) {
            // A column is added while its offset is below `across`, so 8 m takes seven tiles of
            // 1.2 m. Columns run along the turned x axis and the two rows along the turned z.
            for (int column = 0; column * 1.2f < across; ++column) {
                const Vec3 spot = centre + turn * Vec3{column * 1.2f - across / 2, kPaintHeight, row * 1.2f};
                mesh.Paint((row + column) % 2 == 0 ? palette::kChalk : palette::kCharcoal)
                    .At(spot, {0, yaw, 0})
                    .Floor({1.2f, 1.2f});
            }
        }
    }

private:
    MeshBuilder& mesh;
};

using Markings = void (*)(Paint&);

// One row of `kGrounds`. The id also goes into the names of the template and of the markings mesh,
// so rows must not share one.
struct Ground {
    const char* eventId;
    Markings markings;
    bool glows = false;  ///< lit from within after dusk
    bool concrete = false;
};

void DriftCircle(Paint& paint) {
    paint.Ring(kMiddle, 38, palette::kChalk, kLine, true);
    paint.Ring(kMiddle, 6, palette::kYellow);
}

void DonutPads(Paint& paint) {
    for (const Vec3& spot : kDonutPosts) {
        paint.Disc(spot, 7, kRubber);
        paint.Ring(spot, 9, palette::kOrange);
    }
}

// The centres come from the shared spots, so moving one in the header moves this paint with it.
void ClippingZones(Paint& paint) {
    for (const Vec3& spot : kClippingPoints) paint.Ring(spot, 4, palette::kYellow, 0.5f);
}

void SlalomLane(Paint& paint) {
    // 3 m painted of every 6 makes 24 dashes over the 144 m.
    paint.Line({-72, 0, 15}, {72, 0, 15}, palette::kChalk, kLine, 3, 6);
    paint.Chequer({-74, 0, 9}, 12, 90);
}

void GrandstandLane(Paint& paint) {
    paint.Line({-50, 0, 40}, {50, 0, 40}, palette::kChalk);
    paint.Line({-50, 0, 48}, {50, 0, 48}, palette::kChalk);
    // Turned by 90 degrees, the chequer lies across the lane, just before the two lines begin at x
    // = -50.
    paint.Chequer({-52, 0, 44}, 8, 90);
}

void InnerAndOuterCircle(Paint& paint) {
    paint.Ring(kMiddle, 24, palette::kChalk, 0.6f);
    paint.Ring(kMiddle, 44, palette::kChalk, 0.6f);
    paint.Disc(kMiddle, 3, palette::kRed.WithAlpha(0));
}

void Kerbs(Paint& paint) {
    // Two runs of 36 blocks, 1 m each, cover x from -44 to -8 and from 8 to 44, which leaves 16 m
    // bare in the middle.
    for (const float start : {-44.0f, 8.0f}) {
        for (int block = 0; block < 36; ++block) {
            const float x = start + block;
            paint.Line({x, 0, 48.6f}, {x + 1, 0, 48.6f}, block % 2 == 0 ? palette::kRed : palette::kChalk, 1.2f);
        }
    }
}

void HatchedBays(Paint& paint) {
    for (const float x : {-48.0f, 0.0f, 48.0f}) {
        // Eight parallel diagonals to a bay, each starting 2 m further along x than the last, fill
        // a width of 16 m.
        for (float step = -8; step < 8; step += 2)
            paint.Line({x + step, 0, 27}, {x + step + 2, 0, 33}, palette::kYellow);
    }
}

void KissZones(Paint& paint) {
    paint.Ring(kMiddle, 31, palette::kRed, 0.8f, true);
}

void Rubber(Paint& paint) {
    for (const Vec3& spot : kSmokePosts) paint.Disc(spot, 6, kRubber);
}

void FigureEight(Paint& paint) {
    for (const Vec3& loop : kEightLoops) paint.Ring(loop, 22, palette::kChalk, kLine, true);
}

void Stage(Paint& paint) {
    paint.Ring(kMiddle, 14, palette::kPurple, 0.8f);
    paint.Ring(kMiddle, 18, palette::kTeal, 0.8f);
}

void CircuitEdges(Paint& paint) {
    const std::vector<Pose> gates = CircuitGates();
    for (size_t i = 0; i < gates.size(); ++i) {
        const Pose& a = gates[i];
        // The modulo joins the finish back to the first gate, which closes the lap.
        const Pose& b = gates[(i + 1) % gates.size()];
        for (const float side : {-1.0f, 1.0f}) {
            const float half = kCircuitWidth / 2;
            // Offsets follow each gate's own right hand, so an edge stays on the same side of the
            // cars as their heading turns. At the gate on (66, 0, 0), which faces north, the edges
            // pass x = 55 and x = 77.
            paint.Line(a.position + a.rotation * kRight * (side * half),
                       b.position + b.rotation * kRight * (side * half), palette::kChalk);
        }
    }
}

// The two lanes cross halfway along, at (0, 0, 8).
void CrossedLanes(Paint& paint) {
    paint.Line({-46, 0, -18}, {46, 0, 34}, palette::kYellow, kLine, 4, 8);
    paint.Line({-46, 0, 34}, {46, 0, -18}, palette::kYellow, kLine, 4, 8);
}

void NeonRings(Paint& paint) {
    paint.Ring(kMiddle, 30, palette::kPink, 0.5f);
    paint.Ring(kMiddle, 38, palette::kSkyBlue, 0.5f);
}

void TwinNeonRings(Paint& paint) {
    for (const float x : {-30.0f, 30.0f}) paint.Ring({x, 0, 8}, 14, palette::kPurple, 0.5f);
}

void FadedMarks(Paint& paint) {
    paint.Ring(kMiddle, 30, palette::kChalk.Shaded(0.7f), kLine, true);
}

// Flags left out of a row are false, which means matte paint on tarmac; the order is `glows`, then
// `concrete`.
const Ground kGrounds[] = {
    {"borrowdale_main_gate", DriftCircle},
    {"chisa_matayera", DonutPads},
    {"clipping_point_madness", ClippingZones},
    {"kurova_slalom", SlalomLane},
    {"grandstand_first_run", GrandstandLane},
    {"kupinda_mucircle", InnerAndOuterCircle},
    {"grandstand_slide", Kerbs},
    {"sable_barriers", HatchedBays, false, true},
    {"barrier_kiss_exhibition", KissZones},
    {"smoke_fest", Rubber},
    {"apex_predator_finals", FigureEight},
    {"tavrimo_sounds_invitational", Stage},
    {"tavrimo_esports_live", CircuitEdges},
    {"the_zendaro_clash", CrossedLanes},
    {"neon_tarmac_night_reign", NeonRings, true},
    {"midnight_spin_fest", TwinNeonRings, true},
    {"prologue_gusheshe", FadedMarks, false, true},
};

void Floor(MeshBuilder& mesh) {
    // 230 by 190 m, the same footprint as the floor slab in `AddEnclosure`, so the drawn ground
    // and the ground that carries cars end together.
    mesh.Floor(2.0f * kGroundsHalfSize);
}

ObjectTemplate GroundOf(const Ground& ground) {
    // The row is captured by value, so the template does not depend on the reference that was
    // passed in.
    return {fmt::format("Ground_{}", ground.eventId), [ground](SceneObject& root) {
                const auto surface = ground.concrete ? kit::materials::Concrete() : kit::materials::Tarmac();
                // The mesh name changes with the surface, while the shape is the same for both.
                const std::string floor = ground.concrete ? "Arena/ConcreteFloor" : "Arena/Tarmac";
                kit::Place(root, "Floor", floor, Floor, surface);
                const auto markings = [&](MeshBuilder& mesh) {
                    Paint paint(mesh);
                    ground.markings(paint);
                };
                const auto material = ground.glows ? kit::materials::NightGlow() : kit::materials::Matte();
                kit::Place(root, "Markings", fmt::format("Arena/Markings_{}", ground.eventId), markings, material);
            }};
}

}  // namespace

std::vector<GroundVariant> GroundVariants() {
    std::vector<GroundVariant> variants;
    for (const Ground& ground : kGrounds)
        variants.push_back({.eventId = ground.eventId, .variantPrefab = GroundOf(ground)});
    return variants;
}

// Uses the same mesh name, builder and material as the tarmac rows, so it differs from them only
// in having no markings.
ObjectTemplate PlainGround() {
    return {"Ground",
            [](SceneObject& root) { kit::Place(root, "Floor", "Arena/Tarmac", Floor, kit::materials::Tarmac()); }};
}

}  // namespace gravlin::arena
