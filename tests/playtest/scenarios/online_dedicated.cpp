/*
 * Plays the shared party evening with four players in dedicated mode, on a network of its own.
 */
#include "playtest/harness/party_evening.h"
#include "playtest/harness/scenario.h"

namespace gravlin {
namespace {

void Play(Playtest& director) {
    PlayPartyEvening(director, "dedicated", {"Tino", "Rudo", "Farai", "Chipo"});
}

const Scenario kScenario("online-dedicated", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
