#pragma once

#include <memory>
#include <string>

namespace gravlin {

struct AudioClip;

/// The countdown's tones and the spoken intro sound over the idling engines of two players; at these levels a voice
/// that peaks at full scale, a tone and both engines together stay under it.
inline constexpr float kCountdownVolume = 0.6f;
inline constexpr float kNarrationVolume = 0.5f;

/// A sound that the build has baked, such as "countdown_tick", "countdown_go" or "crowd_cheer"; read on first use.
/// None on the dedicated server. `title` is what the clip calls itself, if that is not its name.
std::shared_ptr<const AudioClip> Sound(const std::string& name, const std::string& title = "");

/// Registers a `VehicleAudioProfile` as "EngineSounds/<family>" for each family of engine.
void RegisterEngineSounds();

/// The process-wide music player, with its two themes.
void AddSoundtrack();

}  // namespace gravlin
