// Fills what the manifest and the map leave free: lamps and trees along the verges, homes behind them, then the veld.

#include "content/town/models/pieces.h"
#include "content/town/models/town_models.h"
#include "content/town/site_map.h"
#include "content/town/town_parts.h"
#include "platform/physics/collider.h"

namespace gravlin::town {
namespace {

constexpr float kRunOff = 3;  // m beside the tarmac in which nothing solid stands
/// From the tarmac, m: a car has to leave the middle of its lane to score a near miss on a pole.
constexpr float kPoleSetback = 4.8f;
constexpr float kVerge = 6.5f;                   // m from the tarmac to the front walls
constexpr float kCountryVerge = 23;              // m: the banks
constexpr Vec3 kArenaSize{236, 0, 196};          // m, with a little room round it
constexpr Vec3 kArenaAndForecourt{290, 0, 240};  // m

// Shares out the ground through one SiteMap, on which earlier claims keep later ones out, so the
// order of the calls decides who gets a place. All draws come from one seeded random stream: one
// draw more or fewer changes what follows it.
class Neighbourhoods {
public:
    explicit Neighbourhoods(const Town& town) : town(town), root(town.world.AddChild("Neighbourhoods")) {}

    void Build() {
        ClaimWhatStands();
        for (const Street& street : town.plan.streets) {
            if (!IsResidential(street)) continue;
            LightStreet(street);
            StringPowerLine(street);
            PlantAvenue(street);
        }
        // Lamps and avenue trees already stand within this wider strip, 4.8 and 5.5 m from the
        // tarmac, and would have been refused had it been claimed earlier. Plots begin at 6.5 m,
        // beyond the 5.5 m claimed here.
        for (const Street& street : town.plan.streets)
            sites.Claim(street, IsCountry(street) ? kCountryVerge : kVerge - 1);
        // The arena's own box is claimed already, so these land in the ring around it. The claim
        // that follows keeps homes and veld trees out of that ring.
        PlantTrees(Bounds::Around({}, kArenaAndForecourt), 260, "jacaranda");
        sites.Claim(Bounds::Around({}, kArenaAndForecourt));
        // The front rows of all streets come first; otherwise one street's back row could take the
        // frontage of the next.
        for (int row = 0; row < 2; ++row)
            for (const Street& street : town.plan.streets)
                if (IsResidential(street)) BuildHomes(street, row);
        const Vec2 low = StreetPlan::kSouthWest, high = StreetPlan::kNorthEast;
        PlantTrees({{low.x, 0, low.y}, {high.x, 0, high.y}}, 900, "msasa");
    }

private:
    static bool IsCountry(const Street& street) { return street.speedLimitKmh >= 60; }
    bool IsResidential(const Street& street) const {
        return !IsCountry(street) && !town.plan.junctions[street.from].IsArenaGate();
    }

    /// On that side of the street, `setback` metres from the tarmac and facing it.
    static Pose Beside(const Street& street, float distance, float side, float setback) {
        const Pose pose = street.At(distance, side * (street.width / 2 + setback));
        return {pose.position + kUp * kGroundLevel, pose.rotation * Yaw(-90 * side)};
    }

    void ClaimWhatStands() {
        sites.Claim(Bounds::Around({}, kArenaSize));
        for (const Street& street : town.plan.streets) sites.Claim(street, kRunOff - 1);
        for (const Junction& junction : town.plan.junctions)
            sites.Claim({{junction.position}, Vec2{2 * junction.radius + 2}});
        for (const Bounds& box : town.takenGround) sites.Claim(box);
        // Covers the solids that exist now; what is placed later has to claim its own ground.
        for (const BoxCollider* solid : town.world.GetAllBelow<BoxCollider>()) sites.Claim(solid->WorldBounds());
    }

    // `room` is the side of the square to claim. Null means that the ground was taken and nothing
    // was made.
    SceneObject* TryPlace(const std::string& prop, Pose pose, float room) {
        return sites.TryClaim({pose, Vec2{room}}) ? &PlaceProp(prop, root, pose) : nullptr;
    }

    std::string AnyTree(const char* species) { return fmt::format("{}_{}", species, random.Int(0, kTreeKinds)); }

    // Accepts TryPlace's null, so the calls can be chained. The random turn replaces the one from
    // the pose.
    void Grow(SceneObject* tree) {
        if (!tree) return;
        tree->SetLocalRotation(Yaw(random.Range(0, 360)));
        tree->SetLocalScale(Vec3{random.Range(0.85f, 1.3f)});
    }

    /// Evenly spread between the junctions, about `spacing` metres apart.
    static std::vector<float> Stations(const Street& street, float spacing, float clearance) {
        const float room = street.length - 2 * clearance;
        // A 200 m street with spacing 32 and clearance 19 has 162 m of room: 5 gaps of 32.4 m, so
        // 6 stations from 19 to 181 m. One gap is the least, so a short street still gets two
        // stations.
        const int gaps = std::max(FloorToInt(room / spacing), 1);
        std::vector<float> stations;
        for (int i = 0; i <= gaps; ++i) stations.push_back(clearance + room * i / gaps);
        return stations;
    }

    void LightStreet(const Street& street) {
        for (const float distance : Stations(street, 32, 19))
            TryPlace("street_lamp", Beside(street, distance, -1, kPoleSetback), 1);
    }

    void StringPowerLine(const Street& street) {
        const SceneObject* previous = nullptr;
        for (const float distance : Stations(street, 28, 21)) {
            // The pole takes the street's own heading, not Beside's quarter turn, so that its arm
            // lies across the line of the wires.
            const SceneObject* pole = TryPlace(
                "power_pole", {Beside(street, distance, 1, kPoleSetback).position, street.At(distance).rotation}, 1);
            if (pole && previous) {
                const Vec3 span = pole->Position() - previous->Position();
                PlaceProp("wires", root, {previous->Position() + kUp * kWireHeight, Facing(span)})
                    .SetLocalScale({1, 1, Length(span)});
            }
            // A refused pole leaves null here, so no wire spans the gap.
            previous = pole;
        }
    }

    void PlantAvenue(const Street& street) {
        const bool isAvenue = street.id.starts_with("jacaranda");
        for (const float distance : Stations(street, 15, 27))
            for (const float side : {-1, 1})
                if (random.Chance(isAvenue ? 0.85f : 0.2f))
                    Grow(TryPlace(AnyTree("jacaranda"), Beside(street, distance, side, kVerge - 1), 3));
    }

    /// The second row stands back to back with the first.
    void BuildHomes(const Street& street, int row) {
        constexpr float kSearchStep = 2.1f, kLane = 0.6f;  // m
        for (const float side : {-1, 1}) {
            for (float distance = 0; distance < street.length;) {
                // Measured to the plot's middle: 6.5 + 10 = 16.5 m from the tarmac for row 0 and
                // 20.6 m more for row 1, whose homes are turned to face away from this street.
                const Pose middle =
                    Beside(street, distance, side, kVerge + kPlotSize.y / 2 + row * (kPlotSize.y + kLane));
                const bool fits = sites.TryClaim({middle, kPlotSize});
                if (fits) BuildHome({middle.position, middle.rotation * Yaw(180 * row)});
                distance += fits ? kPlotSize.x + 0.1f : kSearchStep;
            }
        }
    }

    // The step of 1 to 13 among 14 kinds can't lead back to the last one: from 12, a step of 5
    // gives 17 % 14 = 3.
    void BuildHome(Pose middle) {
        // Never the same as next door.
        homeKind = (homeKind + random.Int(1, kHomeKinds)) % kHomeKinds;
        // The plot was claimed by its middle, but a home's origin is at its front wall, 10 m
        // ahead.
        const Vec3 toFront = middle.rotation * kForward * (kPlotSize.y / 2);
        Scene::Instantiate(*homes.GetPrefab(fmt::format("house_{}", homeKind)),
                           {middle.position + toFront, middle.rotation}, &root);
        // The garden tree stands 2.5 m inside the back edge of the plot. It skips TryPlace, since
        // the plot's own claim would refuse it.
        if (random.Chance(0.4f))
            Grow(&PlaceProp(AnyTree(random.Chance(0.7f) ? "mango" : "jacaranda"), root,
                            {middle.position - toFront * 0.75f}));
    }

    void PlantTrees(const Bounds& area, int attempts, const char* species) {
        // Refused tries aren't repeated, so `attempts` is an upper limit and the loop ends even on
        // full ground.
        for (int i = 0; i < attempts; ++i) {
            const Vec3 spot{random.Range(area.min.x, area.max.x), kGroundLevel, random.Range(area.min.z, area.max.z)};
            Grow(TryPlace(AnyTree(species), {spot}, 8));
        }
    }

    const Town& town;
    SceneObject& root;
    const roads::BuildingPrefabLibrary homes = HomeLibrary();
    SiteMap sites;
    Random random{1980};
    int homeKind = 0;
};

}  // namespace

void BuildNeighbourhoods(const Town& town) {
    Neighbourhoods(town).Build();
}

}  // namespace gravlin::town
