/*
 * Plays menu and gameplay music in turn through one source and checks that its volume comes back
 * after each change of track.
 */
#include "game_state/music/global_soundtrack_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

std::shared_ptr<const AudioClip> Track(const char* name) {
    return std::make_shared<AudioClip>(AudioClip{.name = name, .samples = std::vector<int16_t>(44100, 1000)});
}

class SoundtrackLevelsTest : public EngineTest {};

TEST_F(SoundtrackLevelsTest, ASceneThatSetsOnlyItsSourcesVolumeKeepsItForEveryTrack) {
    auto& music = Scene::CreateWith<GlobalSoundtrackManager>("Music");
    AudioSource& source = music.Object().Add<AudioSource>();
    // Set on the source alone, with the manager's own settings left as they are. A change of track
    // that ended at a fixed level would lose the 0.3.
    source.volume = 0.3f;
    music.musicSource = &source;
    music.mainMenuTheme = Track("Menu");
    music.defaultGameplayTheme = Track("Run");
    music.enableTavrimoSounds = false;
    RunFrames();
    EXPECT_EQ(music.musicSource->volume, 0.3f);
    music.PlayGameplayMusic("e1");
    // Gives the change of track time to finish before the volume is read.
    RunFor(1);
    EXPECT_EQ(music.musicSource->clip, music.defaultGameplayTheme);
    EXPECT_EQ(music.musicSource->volume, 0.3f);
    music.PlayMainMenuMusic();
    RunFor(1);
    EXPECT_EQ(music.musicSource->volume, 0.3f);
}

}  // namespace
}  // namespace gravlin
