#pragma once

namespace gravlin {

/// The on-screen stick with the brake and drift buttons. They show while there is a touch screen and one player.
void AddTouchControls();

}  // namespace gravlin
