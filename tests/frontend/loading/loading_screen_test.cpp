/*
 * Sends payloads through a "loading" scene and checks when the screen lets go. The fixture
 * registers an empty "arena" and a "loading" scene that builds the label before the manager that
 * writes to it.
 */
#include "frontend/loading/loading_screen_manager.h"
#include "game_state/scene_transition_payload.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

class LoadingScreenTest : public EngineTest {
protected:
    void SetUp() override {
        Scenes::Register({"arena", [] {}});
        Scenes::Register({"loading", [this] {
                              title = Scene::CreateWith<Label>("title");
                              Scene::CreateWith<LoadingScreenManager>("loader").eventNameText = title;
                          }});
    }

    Ref<Label> title;
};

TEST_F(LoadingScreenTest, ShowsThePayloadForTheLeastTimeEvenWhileTimeIsStopped) {
    // At scale 0 a wait counted in scaled seconds would never end, so reaching the arena shows
    // that the screen counts unscaled time.
    Time::SetScale(0);
    SceneTransitionPayload::Launch({.TargetSceneName = "arena", .EventName = "Main Gate"}, "loading");
    RunFor(0.74);
    EXPECT_EQ(title->text, "Main Gate");
    EXPECT_FALSE(SceneTransitionPayload::Current().HasTargetScene());
    RunFor(0.14);
    // Still up at 0.74 s, gone by 0.88 s.
    EXPECT_EQ(Scenes::ActiveName(), "arena");
}

TEST_F(LoadingScreenTest, StaysUpWhenTheTargetIsNotInTheBuild) {
    SceneTransitionPayload::Launch({.TargetSceneName = "moon"}, "loading");
    RunFor(2);
    // No event name was given.
    EXPECT_EQ(title->text, "Loading");
    EXPECT_TRUE(log.Has("Failed to start loading scene 'moon'."));
}

}  // namespace
}  // namespace gravlin
