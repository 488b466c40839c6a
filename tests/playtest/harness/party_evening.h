#pragma once

#include <string>
#include <vector>

namespace gravlin {

class Playtest;

/// The named players gather in the lobby, race twice with the first as their host, and must agree on both results.
/// `mode` is "p2p" or "dedicated".
void PlayPartyEvening(Playtest& director, const std::string& mode, const std::vector<std::string>& names);

}  // namespace gravlin
