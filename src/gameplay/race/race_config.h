#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin {

/// What a checkpoint race is. Only `numberOfLaps` drives the race; the rest describes it.
struct RaceConfig {
    enum class RaceType { Sprint = 0, Circuit = 1, Drag = 2, TimeTrial = 3, Drift = 4 };

    RaceType raceType = RaceType::Sprint;
    std::string raceName;
    std::string raceLocation;
    int numberOfLaps = 1;
    float raceDistance = 3.0f;
    int numberOfCheckpoints = 10;
    float raceTimeLimit = 300;  ///< s
    int numberOfOpponents = 5;
    std::string raceDescription;
    int prizeMoney = 5000;
    int requiredLevel = 1;

    static RaceConfig CreateSprint(std::string name, float distance, int opponents);
    static RaceConfig CreateCircuit(std::string name, int laps, float distance, int opponents);
};

/// A race description kept as a resource.
struct RaceConfigSO {
    RaceConfig raceConfig;
};

/// A race described as scene data.
class RaceDatConfig : public Component {
public:
    enum class raceType {
        Sprint = 0,
        Circuit = 1,
        Drag = 2,
        TimeTrial = 3,
        DriftKings = 4,
        Elimination = 5,
        Endurance = 6
    };
    using Value = std::variant<int, float, std::string>;

    raceType currentRaceType = raceType::Sprint;
    std::string raceName, raceLocation;
    int numberOfLaps = 0;
    float raceDistance = 0;
    int numberOfCheckpoints = 0;
    float raceTimeLimit = 0;
    int numberOfOpponents = 0;
    std::string raceDescription;
    float raceDuration = 0, raceDelay = 0;
    int maxParticipants = 0;
    bool isMultiplayer = false;
    std::vector<Vec3> raceCheckpointTransforms;

    /// The settings of a sprint or a circuit, in this order; none for any other kind.
    std::vector<std::pair<std::string, Value>> ConfigureRace() const;
};

}  // namespace gravlin
