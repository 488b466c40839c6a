/*
 * Fetches an intro and a music track over HTTP from local services and checks what ends up in each
 * player's audio source. `Start` builds both players against one base address; the tests then ask
 * for an event's audio and wait in real time until a clip or a fallback message appears. A good
 * service gives streamed clips, while a faulty one leaves the intro empty and the music on its
 * built-in track.
 */
#include "game_state/music/global_soundtrack_manager.h"
#include "gameplay/narration/cinematic_voice_over_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

using Fault = FaultyService::Response::Fault;

// Both texts have to match the log lines, as the test of bad streams waits for them.
constexpr const char* kSilentIntro = "[Cinematic Audio] Could not load voiceover stream, defaulting to silent text: ";
constexpr const char* kFallback = "[Tavrimo Sounds] Stream unavailable, falling back to built-in track.";

/// An intro player and the music player, each with a source of its own, fetching from `baseUrl`.
class StreamedAudioTest : public EngineTest {
protected:
    // Called once the test's service exists, since the address comes from it; until then both
    // player pointers are null.
    void Start(const std::string& baseUrl) {
        voice = &Scene::CreateWith<CinematicVoiceOverManager>("Voice");
        voice->cinematicVoiceAudioSource = voice->Object().Add<AudioSource>();
        voice->audioUrlForSounds = baseUrl + "/static/audio/intros/";
        music = &Scene::CreateWith<GlobalSoundtrackManager>("Music");
        music->musicSource = music->Object().Add<AudioSource>();
        music->defaultGameplayTheme = builtIn;
        music->tavrimoSoundsBaseUrl = baseUrl + "/api/sounds/stream/";
        music->menuVolume = kMenuVolume;
        music->gameplayVolume = kRunVolume;
        RunFrames();  // the music player starts with the menu's theme
        EXPECT_EQ(music->musicSource->volume, kMenuVolume);
    }

    // The values differ, so the volume alone tells whether the menu's or the run's setting is in
    // force.
    static constexpr float kMenuVolume = 0.4f, kRunVolume = 0.1f;

    CinematicVoiceOverManager* voice = nullptr;
    GlobalSoundtrackManager* music = nullptr;
    std::shared_ptr<const AudioClip> builtIn = std::make_shared<AudioClip>(AudioClip{.name = "Built-in"});
};

TEST_F(StreamedAudioTest, TheIntroAndTheEventsTrackPlayFromThePlatform) {
    LocalServices services;
    Start(services.Url());
    voice->PlayEventVoiceOver("borrowdale_main_gate");
    music->PlayGameplayMusic("borrowdale_main_gate");
    // The answer comes over a connection and not from simulated time, hence the wait in real time.
    // A timeout stops the test, because the music clip is dereferenced below.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return voice->cinematicVoiceAudioSource->clip != nullptr; }, 30));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return music->musicSource->clip != nullptr; }, 30));
    EXPECT_TRUE(log.Has("[Cinematic Audio] Streaming voice narration clip for event: borrowdale_main_gate"));
    // The fallback would also fill the source, so a clip alone does not prove that the stream was
    // played.
    EXPECT_NE(music->musicSource->clip, builtIn);
    EXPECT_GT(music->musicSource->clip->Length(), 1);
    EXPECT_EQ(music->musicSource->volume, kRunVolume) << "a run's track sits under the engine";
    music->PlayMainMenuMusic();
    RunFor(1);  // the streamed track fades out as the menu's comes in
    EXPECT_EQ(music->musicSource->volume, kMenuVolume);
}

TEST_F(StreamedAudioTest, ABadStreamLeavesTheIntroSilentAndTheMusicBuiltIn) {
    FaultyService service;
    Start(service.Url());
    const std::string mp3Start = "ID3\x03\x00\x00\x00\x00\x00\x00\xff\xfb\x90\x44";
    const struct {
        const char* what;
        FaultyService::Response answer;
    } cases[] = {
        {"server error", {.status = 500}},
        {"dropped", {.body = mp3Start + std::string(3000, '\x55'), .fault = Fault::DropMidway}},
        {"not audio", {.body = "<html>not found</html>", .contentType = "text/html"}},
        {"truncated", {.body = mp3Start, .contentType = "audio/mpeg"}},
    };
    for (const auto& [what, answer] : cases) {
        // One answer serves both fetches, though their paths differ.
        service.Answer("/", answer);
        // Emptied for each case; otherwise the built-in track from the case before would pass for
        // this one's fallback.
        voice->cinematicVoiceAudioSource->clip = nullptr;
        music->musicSource->clip = nullptr;
        voice->PlayEventVoiceOver("e1");
        music->PlayGameplayMusic("e1");
        // Waits for both failures, in whichever order they come. The intro must report just once,
        // as a second message would break the count.
        EXPECT_TRUE(RunInRealTimeUntil([&] { return log.Count(kSilentIntro) == 1 && log.Has(kFallback); }, 5)) << what;
        EXPECT_EQ(voice->cinematicVoiceAudioSource->clip, nullptr) << what;
        EXPECT_EQ(music->musicSource->clip, builtIn) << what;
        EXPECT_EQ(music->musicSource->volume, kRunVolume) << what;
        // Without this the messages of one case would end the next one's wait at once.
        log.Clear();
    }
}

}  // namespace
}  // namespace gravlin
