#include "content/races/courses.h"
#include "content/races/race_events.h"
#include "content/races/races.h"
#include "content/races/rivals.h"
#include "content/screens/shared_plates.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "gameplay/race/race_display.h"
#include "gameplay/race/race_manager.h"
#include "platform/application.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

/// Canvas units lower in a split screen, where the race's plate would cover player 1's clock.
constexpr float kPlateDropWhenSplit = 80;
/// Canvas units. A half has no room for the outcome in its middle beside the race's panel, which shows again at the
/// half's right once a race on its grid is over: the outcome keeps to the half's outer edge, narrow enough to stay
/// clear of the run's end screen, which spans the middle of a split screen.
constexpr float kSplitOutcomeWidth = 320;
constexpr float kEdge = 28;

/// The race is player 1's, so its display keeps to player 1's half of a split screen.
void AddRaceDisplay() {
    auto& display = Scene::CreateWith<RaceDisplay>("RaceDisplay");
    const theme::Node screen = theme::Screen(display.Object(), "RaceHud", 5);
    const theme::Node half = AddFirstHalf(screen, {.drop = kPlateDropWhenSplit});
    const theme::Node plate = half.Plate("Race").Width(300).Pin(Anchor::TopRight, {-kEdge, 96});
    display.panel = plate.Object();
    display.lapText = plate.Text("", 26).Bold();
    display.checkpointText = plate.Text("", 22).Muted();
    display.timeText = plate.Number("", 50);

    const bool split = IsSplitScreenSession();
    const theme::Node outcome = half.Panel("RaceOutcome")
                                    .Width(split ? kSplitOutcomeWidth : 480)
                                    .Pin(split ? Anchor::Left : Anchor::Center, {split ? kEdge : 0, -150});
    display.outcomePanel = outcome.Object();
    display.outcomeTitle = outcome.Heading("").Centered().Ink(theme::kGold).OneLine(Overflow::Shrink);
    display.outcomeText = outcome.Text("").Centered();
    display.outcomeToPlateAtRunEnd = !split;
}

}  // namespace

void AddStreetRaces(const town::StreetPlan& plan) {
    if (Application::IsHeadless() || VehicleSpawnManager::IsOnlineMatchActive()) return;
    if (!RaceManager::Instance()) Scene::CreateWith<RaceManager>("RaceManager");
    Scene::CreateWith<NavigationSurface>("NavigationSurface").SetMesh(races::BakeStreets(plan));

    SceneObject& root = Scene::Create("StreetRaces");
    races::AddRivals(root, plan);
    races::AddRaceEvent(root, plan, races::MarketCircuit());
    races::AddRaceEvent(root, plan, races::MsasaSprint());
    AddRaceDisplay();
}

}  // namespace gravlin
