#include "content/scenes/cinematic_cameras.h"
#include "content/scenes/player_cameras.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/timed_run.h"
#include "content/screens/settings_and_music.h"
#include "content/screens/touch_controls.h"
#include "content/town/town.h"
#include "platform/application.h"
#include "platform/storage/preferences.h"

namespace gravlin {

void BuildArenaScene() {
    AddProcessServices();
    if (Preferences::GetText("ActiveEvent_ID") == "shumba_street_gp") BuildTown();
    if (Application::IsHeadless()) return;

    AddChaseCamera(1);
    AddChaseCamera(2);
    AddCinematicCameras();
    AddTouchControls();
    AddTimedRun();
    AddSettingsAndMusicPill();
}

}  // namespace gravlin
