#pragma once

namespace gravlin::TavrimoIntegration::Network {

/// Lets solo code reach the network session, its cars and its referee through `OnlineMatch`.
void InstallOnlineMatch();

}  // namespace gravlin::TavrimoIntegration::Network
