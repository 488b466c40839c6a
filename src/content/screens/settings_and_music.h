#pragma once

namespace gravlin {

/// What every scene with a player has: the settings gear at the top right and the now-playing pill at the bottom.
void AddSettingsAndMusicPill();

}  // namespace gravlin
