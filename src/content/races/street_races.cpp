#include "content/races/courses.h"
#include "content/races/race_events.h"
#include "content/races/races.h"
#include "content/races/rivals.h"
#include "game_state/theme/theme.h"
#include "gameplay/race/race_display.h"
#include "gameplay/race/race_manager.h"
#include "platform/application.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

void AddRaceDisplay() {
    auto& display = Scene::CreateWith<RaceDisplay>("RaceDisplay");
    const theme::Node screen = theme::Screen(display.Object(), "RaceHud", 5);
    const theme::Node plate = screen.Plate("Race").Width(300).Pin(Anchor::TopRight, {-28, 96});
    display.panel = plate.Object();
    display.lapText = plate.Text("", 26).Bold();
    display.checkpointText = plate.Text("", 22).Muted();
    display.timeText = plate.Number("", 50);

    const theme::Node outcome = screen.Panel("RaceOutcome").Width(480).Pin(Anchor::Center, {0, -150});
    display.outcomePanel = outcome.Object();
    display.outcomeTitle = outcome.Heading("").Centered().Ink(theme::kGold).OneLine(Overflow::Shrink);
    display.outcomeText = outcome.Text("").Centered();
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
