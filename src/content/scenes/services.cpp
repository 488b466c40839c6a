#include "content/cars/cars.h"
#include "content/scenes/player_cameras.h"
#include "content/scenes/scene_builders.h"
#include "content/sounds/sounds.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "platform/application.h"
#include "platform/scene/scene.h"

namespace gravlin {

void AddProcessServices() {
    if (GameSettingsManager::Instance()) return;

    Scene::CreateWith<GameSettingsManager>("GameSettingsManager");
    AddVehicleSpawner();
    AddSoundtrack();
    if (Application::IsHeadless()) return;

    Scene::CreateWith<GraphicsSettingsManager>("GraphicsSettingsManager");
    AddSplitScreenServices();
}

}  // namespace gravlin
