/*
 * Checks how the stored event id dresses the arena: the clock's starting hour with its sun and
 * lamps, the ground and the obstacle layout. The id is read when a component starts, so each test
 * stores it before creating one. The clock tests then run simulated time until the lamps change,
 * while ground and obstacles are checked straight after they are added.
 */
#include "game_state/preference_keys.h"
#include "gameplay/arena/arena_ground_variant_swapper.h"
#include "gameplay/arena/arena_obstacle_manager.h"
#include "gameplay/arena/daynight_system.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

class DaynightTest : public EngineTest {
protected:
    /// An arena with a sun and seven floodlights, starting the clock of `eventId`.
    DaynightSystem& Arena(const std::string& eventId, float dayLengthInMinutes = 10) {
        Preferences::SetText(keys::kActiveEventId, eventId);
        SceneObject& sun = Scene::Create("Sun");
        sun.SetTag(DaynightSystem::kSunTag);
        this->sun = sun.Add<Light>([](Light& light) { light.intensity = 2; });
        for (int i = 0; i < 7; ++i) {
            lamps.emplace_back(&Scene::Create(fmt::format("Lamp{}", i)));
            lamps.back()->SetTag(DaynightSystem::kNightLightTag);
        }
        // The day length is set in the callback so that it is in place before the clock starts.
        DaynightSystem& clock = Scene::Create("Daynight").Add<DaynightSystem>(
            [&](DaynightSystem& system) { system.dayLengthInMinutes = dayLengthInMinutes; });
        RunFrames();
        return clock;
    }

    /// The lamps that are on, by their place in the order they were found.
    std::vector<int> LampsOn() const {
        std::vector<int> on;
        for (int i = 0; i < std::ssize(lamps); ++i)
            if (lamps[i]->IsSelfActive()) on.push_back(i);
        return on;
    }

    Ref<Light> sun;
    std::vector<Ref<SceneObject>> lamps;
};

TEST_F(DaynightTest, DuskSwitchesTheLightsOnInThreeGroupsAsTheSunSets) {
    // The hour table reads ids in lower case.
    const DaynightSystem& clock = Arena("Barrier_Kiss_Exhibition");
    EXPECT_TRUE(log.Has("[DaynightSystem] Event 'barrier_kiss_exhibition' started at 17:30 (timeOfDay=17.5h)"));
    EXPECT_TRUE(log.Has("Automatically found and staged 7 'EventNight_Lighting' objects!"));
    EXPECT_TRUE(LampsOn().empty());
    EXPECT_GT(sun->intensity, 0) << "low, but still up";

    // A ten-minute day makes an hour 25 seconds long, so 17:30 to 18:00 takes 12.5 seconds, well
    // within the limit.
    ASSERT_TRUE(RunUntil([&] { return !LampsOn().empty(); }, 30));
    EXPECT_EQ(clock.gHour(), 18);
    EXPECT_EQ(sun->intensity, 0);
    // The group is the lamp's place modulo three: 0, 3, 6 first, then 1, 4, then 2, 5. The second
    // group is still dark after 0.3 s and lit by 0.5 s, and the third is lit by 0.9 s.
    EXPECT_EQ(LampsOn(), (std::vector<int>{0, 3, 6}));
    RunFor(0.3);
    EXPECT_EQ(LampsOn().size(), 3u);
    RunFor(0.2);
    EXPECT_EQ(LampsOn(), (std::vector<int>{0, 1, 3, 4, 6}));
    RunFor(0.4);
    EXPECT_EQ(LampsOn().size(), 7u);
}

TEST_F(DaynightTest, ANightEventRunsPastMidnightAndDawnSwitchesTheLastGroupOffFirst) {
    const DaynightSystem& clock = Arena("midnight_spin_fest", 1);
    // The event begins in the dark, so there is no dusk to wait for.
    EXPECT_EQ(LampsOn().size(), 7u) << "on at once, without the sequence";

    // The event starts late in the evening, so a time below 1 can only come from the clock
    // wrapping to 0 at midnight. An hour lasts 2.5 seconds here.
    ASSERT_TRUE(RunUntil([&] { return clock.currentTimeOfDay < 1; }, 5));
    EXPECT_EQ(LampsOn().size(), 7u);
    EXPECT_EQ(sun->intensity, 0);

    ASSERT_TRUE(RunUntil([&] { return LampsOn().size() < 7; }, 30));
    EXPECT_EQ(clock.gHour(), 6);
    // The reverse of dusk: 2 and 5 go first, then 1 and 4, and 0, 3, 6 last.
    EXPECT_EQ(LampsOn(), (std::vector<int>{0, 1, 3, 4, 6}));
    RunFor(0.25);
    EXPECT_EQ(LampsOn(), (std::vector<int>{0, 3, 6}));
    RunFor(0.2);
    EXPECT_TRUE(LampsOn().empty());
    RunFor(1);
    EXPECT_GT(sun->intensity, 0);
}

/// A template that can be told apart once placed: the ground is renamed, so each carries its name as a tag too.
ObjectTemplate Marker(std::string name) {
    return {name, [name](SceneObject& object) { object.SetTag(name); }};
}

using ArenaDressingTest = EngineTest;

// The ground and the obstacles match the stored id exactly, unlike the hour table.
TEST_F(ArenaDressingTest, GroundAndObstaclesFollowTheStoredEventIdExactly) {
    const struct {
        std::optional<std::string> storedId;
        const char* ground;     ///< the template placed
        const char* obstacles;  ///< likewise
    } cases[] = {
        {"smoke_fest", "SmokeGround", "SmokeCones"},
        {"Smoke_Fest", "PlainGround", "OpenTarmac"},
        {std::nullopt, "PlainGround", "PracticeCones"},
        {"drum_alley", "PlainGround", "OpenTarmac"},
    };
    // "Smoke_Fest" differs only in case and so gets both defaults. With nothing stored the
    // obstacles fall back to the practice layout, but the ground to its plain default.
    for (const auto& test : cases) {
        const std::string label = test.storedId.value_or("(none)");
        if (test.storedId) {
            Preferences::SetText(keys::kActiveEventId, *test.storedId);
        } else {
            // The case before has left its id in the preferences, and an absent key is not the
            // same as an unknown id.
            Preferences::Delete(keys::kActiveEventId);
        }
        auto& ground = Scene::Create("Ground").Add<ArenaGroundVariantSwapper>([](ArenaGroundVariantSwapper& swapper) {
            // A matching entry without a template is passed over.
            swapper.variants = {{"smoke_fest", {}}, {"smoke_fest", Marker("SmokeGround")}};
            swapper.defaultVariantPrefab = Marker("PlainGround");
        });
        auto& obstacles = Scene::Create("Obstacles").Add<ArenaObstacleManager>([](ArenaObstacleManager& manager) {
            manager.layoutPresets = {{"smoke_fest", Marker("SmokeCones")},
                                     {"local_practice", Marker("PracticeCones")},
                                     // The first match decides, so the drums are never placed.
                                     {"drum_alley", {}},
                                     {"drum_alley", Marker("Drums")}};
            manager.openTarmacDefaultPrefab = Marker("OpenTarmac");
        });

        const std::vector<SceneObject*> grounds = ground.Object().Children();
        // Exactly one child: a matching variant replaces the default and is not placed on top of
        // it.
        ASSERT_EQ(grounds.size(), 1u) << label;
        EXPECT_EQ(grounds.front()->Tag(), test.ground) << label;
        // The name follows the stored id even when the default was placed, such as
        // "GroundVariant_Smoke_Fest", so only the tag tells which template was used.
        EXPECT_EQ(grounds.front()->name, "GroundVariant_" + test.storedId.value_or("")) << label;
        for (const char* layout : {"SmokeCones", "PracticeCones", "OpenTarmac", "Drums"}) {
            SceneObject* placed = Scene::FindNamed(layout);
            // Every layout is looked for, so a second one placed by mistake fails too. The
            // `string_view` makes this compare the text and not two pointers.
            EXPECT_EQ(placed != nullptr, layout == std::string_view(test.obstacles)) << label << ": " << layout;
            // Removed by hand, so that the next case cannot find this layout by name and take it
            // for its own.
            if (placed) placed->Destroy();
        }
        ground.Object().Destroy();
        obstacles.Object().Destroy();
        // Lets the destroyed objects go before the next case creates its own under the same names.
        RunFrames();
    }
}

TEST_F(ArenaDressingTest, WithoutADefaultGroundTheScenesOwnStays) {
    Preferences::SetText(keys::kActiveEventId, "smoke_fest");
    // It has neither variants nor a default, so there is nothing to place, and it must say so in
    // the log.
    auto& ground = Scene::Create("Ground").Add<ArenaGroundVariantSwapper>();
    EXPECT_TRUE(ground.Object().Children().empty());
    EXPECT_TRUE(log.Has(
        "[ArenaGroundVariantSwapper] No variant for 'smoke_fest' and no default set. Keeping scene ground as-is."));
}

}  // namespace
}  // namespace gravlin
