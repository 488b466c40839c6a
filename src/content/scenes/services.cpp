#include "content/scenes/scene_builders.h"
#include "game_state/settings/game_settings_manager.h"
#include "platform/scene/scene.h"

namespace gravlin {

void AddProcessServices() {
    if (GameSettingsManager::Instance()) return;

    Scene::CreateWith<GameSettingsManager>("GameSettingsManager");
}

}  // namespace gravlin
