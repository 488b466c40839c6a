/*
 * Screens each client's control messages before the server drives a car with them. A ledger keeps
 * the last accepted sequence number and this frame's message count for each client; the counts are
 * cleared when the first message of a new frame arrives.
 */
#include "multiplayer/cars/host_anti_cheat.h"

#include <unordered_map>
#include <utility>

#include "platform/core/global.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network::HostAntiCheat {
namespace {

/// A fall from above the one to below the other is a client that has begun to count afresh.
constexpr uint32_t kRestartFrom = 1000;
constexpr uint32_t kRestartBelow = 100;

struct Ledger {
    struct Entry {
        uint32_t lastSequence = 0;
        int intentsThisFrame = 0;
    };

    std::unordered_map<ClientId, Entry> clients;
    int64_t lastResetFrame = -1;
};

bool IsFresh(uint32_t sequence, uint32_t last) {
    // After 1500, a 5 is taken as a restart, while 1400 is merely late and is refused.
    return last == 0 || sequence > last || (last > kRestartFrom && sequence < kRestartBelow);
}

}  // namespace

bool ValidateAndSanitize(ClientId clientId, VehicleInputIntent& intent) {
    CheckFrameReset();
    Ledger::Entry& client = Global<Ledger>().clients[clientId];
    if (client.intentsThisFrame >= MaxIntentsPerFrame) return false;
    // Counted before the other checks, so refused messages use up the frame's allowance too.
    ++client.intentsThisFrame;
    // This must precede the clamping, which would turn an infinite value into an ordinary full
    // input.
    if (!IsFinite(Vec3{intent.Steer, intent.Throttle, intent.Brake})) return false;
    if (!IsFresh(intent.SequenceNumber, client.lastSequence)) return false;

    // Stored only once every check has passed, so a refused message cannot make later ones look
    // stale.
    client.lastSequence = intent.SequenceNumber;
    intent.Steer = Clamp(intent.Steer, -1, 1);
    intent.Throttle = Clamp(intent.Throttle, -1, 1);
    intent.Brake = Clamp01(intent.Brake);
    return true;
}

void OnClientDisconnected(ClientId clientId) {
    Global<Ledger>().clients.erase(clientId);
}

void Reset() {
    Global<Ledger>() = {};
}

void CheckFrameReset() {
    Ledger& ledger = Global<Ledger>();
    // The exchange stores the current frame and yields the one before it, so only the first call
    // in a frame clears the counts. The initial -1 matches no real frame.
    if (std::exchange(ledger.lastResetFrame, Time::FrameCount()) == Time::FrameCount()) return;
    for (auto& [id, client] : ledger.clients) client.intentsThisFrame = 0;
}

}  // namespace gravlin::TavrimoIntegration::Network::HostAntiCheat
