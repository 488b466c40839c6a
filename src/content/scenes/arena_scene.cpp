/*
 * Assembles the arena scene in order: services and arena first, then, for a street event whose
 * town gets built, traffic and races on that town's street plan, then the online race and the
 * player's view.
 */
#include "content/arena/arena.h"
#include "content/arena/arena_plan.h"
#include "content/online/online.h"
#include "content/races/races.h"
#include "content/scenes/cinematic_cameras.h"
#include "content/scenes/player_cameras.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/timed_run.h"
#include "content/screens/settings_and_music.h"
#include "content/screens/touch_controls.h"
#include "content/town/town.h"
#include "content/traffic/traffic.h"
#include "game_state/quilmar_event_flyer.h"
#include "platform/application.h"

namespace gravlin {

void BuildArenaScene() {
    AddProcessServices();
    BuildArena();
    if (arena::IsStreetEvent(ActiveEvent::Id()))
        if (const Township* township = BuildTown()) {
            AddTraffic(township->plan);
            AddStreetRaces(township->plan);
        }
    AddOnlineRace();
    // A headless process still gets the world and the online race above, but no cameras, controls
    // or timed run.
    if (Application::IsHeadless()) return;

    AddChaseCamera(1);
    AddChaseCamera(2);
    AddCinematicCameras();
    AddTouchControls();
    AddTimedRun();
    AddSettingsAndMusicPill();
}

}  // namespace gravlin
