/*
 * Plays the shared party evening with three players in p2p mode, on its own network.
 */
#include "playtest/harness/party_evening.h"
#include "playtest/harness/scenario.h"

namespace gravlin {
namespace {

void Play(Playtest& director) {
    PlayPartyEvening(director, "p2p", {"Tino", "Rudo", "Farai"});
}

const Scenario kScenario("online-hosted", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
