#pragma once

#include <string>

namespace gravlin::TavrimoIntegration::Network {

inline constexpr size_t kMaxDriverNameBytes = 61;

/// Who a client is and what it wants to drive.
struct ClientConnectionInfo {
    int vehicleIndex = 0;
    int skinIndex = 0;
    std::string playerName;
    std::string profileName;  ///< the profile's asset name
};

/// The player of this device, with the car and paint chosen here.
ClientConnectionInfo LocalDriver();

/// Makes a name from another peer fit to store, log and sign: well-formed UTF-8 without control characters, cut
/// between characters.
std::string CleanDriverName(std::string_view name);

}  // namespace gravlin::TavrimoIntegration::Network
