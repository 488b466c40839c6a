/*
 * Builds race descriptions in two separate forms: RaceConfig values from a few arguments, and a
 * named list of settings drawn from a RaceDatConfig component.
 */
#include "gameplay/race/race_config.h"

namespace gravlin {

RaceConfig RaceConfig::CreateSprint(std::string name, float distance, int opponents) {
    // Fields not named here keep their defaults, such as the 300 s limit and the prize money of
    // 5000.
    return {.raceType = RaceType::Sprint,
            .raceName = std::move(name),
            .numberOfLaps = 1,
            .raceDistance = distance,
            .numberOfOpponents = opponents};
}

RaceConfig RaceConfig::CreateCircuit(std::string name, int laps, float distance, int opponents) {
    return {.raceType = RaceType::Circuit,
            .raceName = std::move(name),
            .numberOfLaps = laps,
            .raceDistance = distance,
            .numberOfOpponents = opponents};
}

std::vector<std::pair<std::string, RaceDatConfig::Value>> RaceDatConfig::ConfigureRace() const {
    if (currentRaceType != raceType::Sprint && currentRaceType != raceType::Circuit) return {};
    // The checkpoint count comes from the positions, not from the numberOfCheckpoints field; the
    // cast is needed because Value holds no size_t.
    std::vector<std::pair<std::string, Value>> settings{
        {"numberOfLaps", numberOfLaps},
        {"raceDistance", raceDistance},
        {"numberOfCheckpoints", static_cast<int>(raceCheckpointTransforms.size())}};
    // Sits between checkpoints and opponents, so a sprint gives six entries and a circuit five.
    if (currentRaceType == raceType::Sprint) settings.emplace_back("raceTimeLimit", raceTimeLimit);
    settings.emplace_back("numberOfOpponents", numberOfOpponents);
    settings.emplace_back("raceDescription", raceDescription);
    return settings;
}

}  // namespace gravlin
