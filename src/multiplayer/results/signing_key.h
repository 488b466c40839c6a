#pragma once

#include <string>

namespace gravlin::TavrimoIntegration::Network {

/// The key that signs match results: RACE_RESULT_HMAC_SECRET, else the deployment's, else one that this installation
/// makes for itself and keeps in its data folder.
std::string ResultSigningKey();

/// Whether that is the key in the settings that the game ships with, which every copy holds.
bool SignsWithTheShippedKey();

/// Whether it is the installation's own, which no platform knows.
bool SignsWithItsOwnKey();

}  // namespace gravlin::TavrimoIntegration::Network
