#pragma once

#include <string>
#include <vector>

#include "platform_client/bridge/bridge_records.h"

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoLocal {

struct Driver {
    std::string id;
    std::string name;
    std::vector<TavrimoIntegration::TavrimoRunResultDto> runs;

    void MapFields(JsonFields& json);
};

/// A token that was handed out. Only its hash is kept.
struct IssuedToken {
    std::string hash;
    std::string driverId;
    bool isRefreshToken = false;
    std::string expiresAtUtc;
    std::string grantId;  ///< the sign-in that it descends from, through any number of refreshes
    bool spent = false;   ///< a refresh token that has been exchanged, kept so that its return is noticed

    void MapFields(JsonFields& json);
};

/// What outlives a restart of the service.
struct Ledger {
    std::vector<Driver> drivers;
    std::vector<IssuedToken> tokens;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoLocal
