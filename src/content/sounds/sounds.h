#pragma once

#include <memory>
#include <string>

namespace gravlin {

struct AudioClip;

/// A sound that the build has baked, such as "countdown_tick", "countdown_go" or "crowd_cheer"; read on first use.
/// None on the dedicated server. `title` is what the clip calls itself, if that is not its name.
std::shared_ptr<const AudioClip> Sound(const std::string& name, const std::string& title = "");

/// Registers a `VehicleAudioProfile` as "EngineSounds/<family>" for each family of engine.
void RegisterEngineSounds();

/// The process-wide music player, with its two themes.
void AddSoundtrack();

}  // namespace gravlin
