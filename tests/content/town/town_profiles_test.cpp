/*
 * Loads the default road, the default terrain and one terrain profile per preset as they ship, and
 * sets each preset's profile beside one that ApplyPreset fills in at run time. The file name is
 * built from PresetName, so a changed name breaks the load as surely as a missing file.
 */
#include "content/town/town.h"
#include "platform/scene/resources.h"
#include "support/engine_test.h"
#include "world/roads/road_profile_so.h"
#include "world/terrain/terrain_profile_so.h"
#include "world/terrain/zimbabwe_terrain_topology.h"

namespace gravlin {
namespace {

using namespace Morvenda::RoadBuilder;

class TownProfilesTest : public EngineTest {};

// Each shipped landscape reads as its preset would set it, so that a damaged or renamed file shows here.
TEST_F(TownProfilesTest, EveryLandscapeAndTheDefaultRoadShip) {
    RegisterTown();
    const auto road = Resources::Load<RoadProfileSO>("RoadProfiles/default");
    ASSERT_TRUE(road);
    EXPECT_GT(road->roadWidth, 0);
    // The presets are walked by number, so this relies on them running from 0 without gaps and on
    // DrySeasonDustyVerge staying last.
    for (int index = 0; index <= static_cast<int>(ZimbabweTerrainPreset::DrySeasonDustyVerge); ++index) {
        const auto preset = static_cast<ZimbabweTerrainPreset>(index);
        SCOPED_TRACE(PresetName(preset));
        const auto shipped = Resources::Load<TerrainProfileSO>("TerrainProfiles/TerrainProfile_" + PresetName(preset));
        ASSERT_TRUE(shipped);
        TerrainProfileSO expected;
        ZimbabweTerrainTopology::ApplyPreset(&expected, preset);
        EXPECT_EQ(shipped->blendDistance, expected.blendDistance);
        EXPECT_EQ(shipped->terrainHalfWidth, expected.terrainHalfWidth);
        EXPECT_TRUE(shipped->splatGrass) << "a ground texture";
    }
    EXPECT_TRUE(Resources::Load<TerrainProfileSO>("TerrainProfiles/default"));
    EXPECT_FALSE(log.Has("[Town]"));
}

}  // namespace
}  // namespace gravlin
