/*
 * Stores settings, restarts and checks what the new managers make of them and pass on to the
 * engine. Values are also stored directly where the setters would not produce them.
 */
#include "game_state/settings/game_settings_manager.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

using SettingsTest = EngineTest;
using GameMode = GameSettingsManager::GameMode;
using enum GraphicsSettingsManager::QualityPreset;

TEST_F(SettingsTest, EitherStoredKeyMakesASplitScreenSession) {
    const struct {
        int storedMode, storedFlag;
        GameMode mode;
        bool split;
    } cases[] = {
        {-1, 0, GameMode::SinglePlayer, false},
        {-1, 1, GameMode::SplitScreen, true},
        {0, 1, GameMode::SinglePlayer, true},
        {1, 0, GameMode::SplitScreen, true},
        {7, 0, GameMode{7}, false},
    };
    // A stored mode of -1 leaves the choice to the flag, so {-1, 1} becomes SplitScreen. In {0, 1}
    // the mode stays SinglePlayer, but the flag still splits the session.
    for (const auto& c : cases) {
        Preferences::SetInt(keys::kGameMode, c.storedMode);
        Preferences::SetInt(keys::kIsMultiplayerActive, c.storedFlag);
        Restart();
        // Before a manager exists the flag alone decides, so {1, 0} is not split here and becomes
        // so once the manager is there.
        EXPECT_EQ(IsSplitScreenSession(), c.storedFlag == 1);
        auto& settings = Scene::CreateWith<GameSettingsManager>("settings");
        EXPECT_EQ(settings.GetGameMode(), c.mode);
        EXPECT_EQ(IsSplitScreenSession(), c.split);
        // Must overrule the flag as well, or the rows that store 1 would stay split.
        settings.SetGameMode(GameMode::SinglePlayer);
        EXPECT_FALSE(IsSplitScreenSession());
    }
}

TEST_F(SettingsTest, GraphicsSettingsReachTheEngineAfterARestart) {
    auto& graphics = Scene::CreateWith<GraphicsSettingsManager>("graphics");
    graphics.SetQualityPreset(Ultra);
    graphics.ToggleVSync();
    // Above the highest rate, so 144 is expected after the restart.
    graphics.SetTargetFrameRate(240);
    Restart();

    Scene::CreateWith<GraphicsSettingsManager>("graphics");
    EXPECT_EQ(Quality::Level(), Ultra);
    EXPECT_FALSE(Screen::VSync());
    EXPECT_EQ(Application::Current().targetFrameRate, 144);
}

TEST_F(SettingsTest, AStoredQualityThatNamesNoPresetTakesTheNearestLevel) {
    Preferences::SetInt(GraphicsSettingsManager::QualityPresetKey, 99);
    // The name keeps the stored number, while the engine gets its highest level.
    EXPECT_EQ(Scene::CreateWith<GraphicsSettingsManager>("graphics").GetQualityPresetName(), "99");
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 1);
}

TEST_F(SettingsTest, RecommendsAQualityForTheDevice) {
    const auto recommend = GraphicsSettingsManager::RecommendQuality;
    // A small first value means Low however large the others are. The rows below find the edges:
    // 2048 against 1024 parts Ultra from High, and 1280 against 1279 parts Medium from Low.
    EXPECT_EQ(recommend(3072, 2560, 8192), Low);
    EXPECT_EQ(recommend(8192, 1920, 2048), Ultra);
    EXPECT_EQ(recommend(8192, 1920, 1024), High);
    EXPECT_EQ(recommend(8192, 1280, 8192), Medium);
    EXPECT_EQ(recommend(8192, 1279, 8192), Low);
}

}  // namespace
}  // namespace gravlin
