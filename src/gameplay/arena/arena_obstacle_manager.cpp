/*
 * Spawns one obstacle layout when the component is created: the active event's, or else the
 * default.
 */
#include "gameplay/arena/arena_obstacle_manager.h"

#include "game_state/quilmar_event_flyer.h"
#include "platform/core/log.h"

namespace gravlin {

void ArenaObstacleManager::InjectActiveLayout() {
    const std::string id = ActiveEvent::Id("local_practice");
    const auto preset = std::ranges::find(layoutPresets, id, &ObstacleLayoutPreset::eventId);
    // Only the first preset with this id counts. If it has no prefab the default is used, and if
    // that is unset too, nothing spawns.
    if (preset != layoutPresets.end() && preset->obstacleLayoutPrefab) {
        Scene::Instantiate(preset->obstacleLayoutPrefab);
        Log::Info("[Arena Injector] Spawned layout assets for: {}", id);
    } else if (openTarmacDefaultPrefab) {
        Scene::Instantiate(openTarmacDefaultPrefab);
        Log::Info("[Arena Injector] No matching configuration found. Loading open tarmac setup.");
    }
}

}  // namespace gravlin
