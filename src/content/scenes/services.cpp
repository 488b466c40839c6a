#include "content/cars/cars.h"
#include "content/scenes/player_cameras.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/timed_run.h"
#include "content/sounds/sounds.h"
#include "driving_school/entry/blue_paper_unlock.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "platform/application.h"
#include "platform/scene/scene.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin {
namespace {

void AddServices() {
    Scene::CreateWith<GameSettingsManager>("GameSettingsManager");
    AddVehicleSpawner();
    AddSoundtrack();
    if (Application::IsHeadless()) return;

    Scene::CreateWith<GraphicsSettingsManager>("GraphicsSettingsManager");
    AddSplitScreenServices();
    // The bridge first: the sign-in manager hands it the stored token as soon as it is made.
    Scene::CreateWith<TavrimoIntegration::TavrimoGameBridge>("TavrimoGameBridge");
    Scene::CreateWith<TavrimoIntegration::TavrimoAuthManager>("TavrimoAuthManager");
    AddRunServices();
    Scene::CreateWith<DrivingSchool::BluePaperUnlock>("BluePaperUnlock");
}

}  // namespace

void AddProcessServices() {
    if (GameSettingsManager::Instance()) return;
    AddServices();
    // The first scene is built against live services, as every later one is.
    Scene::WakeAssembled();
}

}  // namespace gravlin
