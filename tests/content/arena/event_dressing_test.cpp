/*
 * Instantiates each obstacle layout in a headless engine and checks where its colliders stand: off
 * the starting grid, and less than 85 from the centre along x and 65 along z.
 */
#include "content/arena/event_dressing.h"

#include "content/arena/obstacles.h"
#include "platform/physics/collider.h"
#include "support/engine_test.h"

namespace gravlin::arena {
namespace {

class EventDressingTest : public EngineTest {
protected:
    EventDressingTest() : EngineTest({.mode = EngineMode::Headless}) {}
};

TEST_F(EventDressingTest, NoLayoutBlocksTheStartingGridOrLeavesThePitch) {
    for (const ObstacleLayoutPreset& preset : ObstacleLayouts()) {
        SceneObject& layout = Scene::Instantiate(preset.obstacleLayoutPrefab);
        const std::vector<Collider*> pieces = layout.GetAllBelow<Collider>();
        // Without a collider the loop below would check nothing and the layout would pass.
        EXPECT_FALSE(pieces.empty()) << preset.eventId;
        for (const Collider* piece : pieces) {
            // This is the position of the collider's object; the collider's extent is not
            // measured.
            const Vec3 spot = piece->Object().Position();
            EXPECT_FALSE(IsOnTheGrid(spot)) << preset.eventId << " at " << spot.x << ", " << spot.z;
            EXPECT_LT(std::abs(spot.x), 85) << preset.eventId;
            EXPECT_LT(std::abs(spot.z), 65) << preset.eventId;
        }
        layout.Destroy();
    }
}

}  // namespace
}  // namespace gravlin::arena
