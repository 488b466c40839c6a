#pragma once

namespace gravlin {

namespace TavrimoIntegration::Network {
class MultiplayerMatchController;
}

/// What a player sees when the connection fails or ends: why, the way back to the menu, and a direct connection.
void AddConnectionPanel(TavrimoIntegration::Network::MultiplayerMatchController& controller);

}  // namespace gravlin
