/*
 * Builds, writes and reads the record that a client sends when it connects. The sending side fills
 * it from the local driver and the chosen event and turns it into JSON bytes; Admission reads it
 * back and handles all three outcomes of Read.
 */
#include "multiplayer/session/client_connection_payload.h"

#include "multiplayer/session/admission.h"
#include "multiplayer/session/local_driver.h"
#include "platform/core/json.h"

namespace gravlin::TavrimoIntegration::Network {

ClientConnectionPayload ClientConnectionPayload::ForLocalPlayer(const std::string& joinToken) {
    constexpr float kDefaultTimeLimit = 60;
    const ClientConnectionInfo driver = LocalDriver();
    const PendingEvent event = ChosenEvent(kDefaultTimeLimit);
    return {.joinToken = joinToken,
            .vehicleIndex = driver.vehicleIndex,
            .vehicleProfileName = driver.profileName,
            .skinIndex = driver.skinIndex,
            .playerName = driver.playerName,
            .eventTimeLimit = event.timeLimit,
            .eventId = event.id,
            .eventName = event.name};
}

std::optional<Result<ClientConnectionPayload>> ClientConnectionPayload::Read(ByteView bytes) {
    const std::string_view text = AsText(bytes);
    // The brace must be the very first byte: JSON with leading white space counts as no record,
    // not as a broken one.
    if (!text.starts_with('{') || text.find("vehicleIndex") == std::string_view::npos) return std::nullopt;
    return FromJson<ClientConnectionPayload>(text);
}

Bytes ClientConnectionPayload::Write() const {
    return ToBytes(ToJson(*this));
}

// These names are the wire format that both ends have to share. Read also searches for
// "vehicleIndex", so renaming that one means changing the test there.
void ClientConnectionPayload::MapFields(JsonFields& json) {
    json("joinToken", joinToken);
    json("vehicleIndex", vehicleIndex);
    json("vehicleProfileName", vehicleProfileName);
    json("skinIndex", skinIndex);
    json("playerName", playerName);
    json("eventTimeLimit", eventTimeLimit);
    json("eventId", eventId);
    json("eventName", eventName);
}

}  // namespace gravlin::TavrimoIntegration::Network
