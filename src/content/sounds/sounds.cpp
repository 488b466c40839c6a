#include "content/sounds/sounds.h"

#include "game_state/music/global_soundtrack_manager.h"
#include "platform/application.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "vehicles/audio/vehicle_audio_profile.h"

namespace gravlin {
namespace {

/// Music, crowd and two engines at full cry add up to just under full scale. A run's music sits under the player's
/// engine, so that the car is heard to answer the throttle; the low voices of the diesels set how far under. The menu
/// has no engine to make room for.
constexpr float kMenuMusicVolume = 0.4f;
constexpr float kRunMusicVolume = 0.12f;
constexpr float kEngineVolume = 0.7f;

constexpr const char* kEngineFamilies[] = {"small_four", "sport_four",   "straight_six", "v8",
                                           "diesel",     "heavy_diesel", "gusheshe"};

/// Under throttle the driving and high-rev pitches climb in step, so that the two loops stay one engine.
std::shared_ptr<VehicleAudioProfile> EngineSound(const std::string& family) {
    return std::make_shared<VehicleAudioProfile>(VehicleAudioProfile{
        .idleLoop = Sound(family + "_idle"),
        .drivingLoop = Sound(family + "_driving"),
        .highRevLoop = Sound(family + "_high_rev"),
        .accelerationStart = Sound(family + "_blip"),
        .decelerationRelease = Sound(family + "_lift_off"),
        .stopClip = Sound(family + "_settle"),
        .spatialBlend = 0.85f,
        .masterVolume = kEngineVolume,
        .idleVolume = 1,
        .drivingMinPitch = 0.7f,
        .drivingMaxPitch = 1.6f,
        .highRevMinPitch = 0.3f,
        .highRevMaxPitch = 1.75f,
        .oneShotCooldown = 0.4f,
    });
}

}  // namespace

std::shared_ptr<const AudioClip> Sound(const std::string& name, const std::string& title) {
    if (Application::IsHeadless()) return nullptr;
    return Resources::LoadOrMake<AudioClip>("Sounds/" + name, [&] {
        const std::filesystem::path path = Paths::Program() / "sounds" / (name + ".wav");
        const Result<std::string> bytes = Files::Read(path);
        auto clip = bytes ? DecodeWav(*bytes, title.empty() ? name : title) : nullptr;
        if (!clip) Log::Warning("[Sounds] {} is missing or damaged; building the game makes it.", path.string());
        return clip;
    });
}

void RegisterEngineSounds() {
    for (const std::string family : kEngineFamilies) {
        Resources::Register<VehicleAudioProfile>("EngineSounds/" + family, [family] { return EngineSound(family); });
    }
}

void AddSoundtrack() {
    SceneObject& object = Scene::Create("GlobalSoundtrackManager");
    AudioSource& source = object.Add<AudioSource>();
    source.volume = kMenuMusicVolume;
    object.Add<GlobalSoundtrackManager>([&](GlobalSoundtrackManager& soundtrack) {
        soundtrack.musicSource = &source;
        soundtrack.menuVolume = kMenuMusicVolume;
        soundtrack.gameplayVolume = kRunMusicVolume;
        soundtrack.mainMenuTheme = Sound("menu_theme", "Jacaranda Evening");
        soundtrack.defaultGameplayTheme = Sound("driving_theme", "Rubber and Red Dust");
    });
}

}  // namespace gravlin
