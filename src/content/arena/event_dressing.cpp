/*
 * Hangs the ground swapper and the obstacle manager on objects of their own under the arena and
 * gives them the events' variants and layouts, headless or not.
 */
#include "content/arena/event_dressing.h"

#include "content/arena/arena_pieces.h"

namespace gravlin::arena {

void AddEventDressing(SceneObject& arena) {
    arena.AddChild("EventGround").Add<ArenaGroundVariantSwapper>([](ArenaGroundVariantSwapper& swapper) {
        swapper.variants = GroundVariants();
        swapper.defaultVariantPrefab = PlainGround();
    });
    arena.AddChild("EventObstacles").Add<ArenaObstacleManager>([](ArenaObstacleManager& obstacles) {
        obstacles.layoutPresets = ObstacleLayouts();
    });
}

}  // namespace gravlin::arena
