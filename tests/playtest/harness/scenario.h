#pragma once

#include <map>
#include <source_location>
#include <string>

namespace gravlin {

class Playtest;

/// Names a playtest: `const Scenario kScenario("first-drift", Play);` in scenarios/first_drift.cpp.
struct Scenario {
    using Play = void (*)(Playtest&);

    /// A scenario that broadcasts, or that needs well-known ports, asks for a network of its own.
    enum class Network { Shared, Own };

    Scenario(std::string name, Play play, Network network = Network::Shared) : play(play), network(network) {
        All().emplace(std::move(name), *this);
    }

    static std::map<std::string, Scenario>& All();

    Play play;
    Network network;
};

/// Ends the scenario as failed unless `holds`.
void Expect(bool holds, std::string_view what, std::source_location where = std::source_location::current());

}  // namespace gravlin
