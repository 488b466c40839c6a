#pragma once

#include <map>
#include <source_location>
#include <string>

namespace gravlin {

class Playtest;

/// Names a playtest: `const Scenario kScenario("first-drift", Play);` in scenarios/first_drift.cpp.
struct Scenario {
    using Play = void (*)(Playtest&);

    Scenario(std::string name, Play play) { All().emplace(std::move(name), play); }

    static std::map<std::string, Play>& All();
};

/// Ends the scenario as failed unless `holds`.
void Expect(bool holds, std::string_view what, std::source_location where = std::source_location::current());

}  // namespace gravlin
