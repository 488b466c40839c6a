#pragma once

#include <optional>

#include "platform/core/result.h"
#include "platform/net/replication/byte_stream.h"

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoIntegration::Network {

/// What a client sends with its connection request, as compact JSON.
struct ClientConnectionPayload {
    std::string joinToken;
    int vehicleIndex = 0;
    std::string vehicleProfileName;
    int skinIndex = 0;
    std::string playerName;
    float eventTimeLimit = 0;  ///< s
    std::string eventId;
    std::string eventName;

    /// The local player's car, name and event.
    static ClientConnectionPayload ForLocalPlayer(const std::string& joinToken);
    /// None for bytes that do not claim to be such a record; a failure for those that do and are not.
    static std::optional<Result<ClientConnectionPayload>> Read(ByteView bytes);

    Bytes Write() const;
    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoIntegration::Network
