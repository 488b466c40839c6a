#pragma once

#include <filesystem>

#include "content/cars/body/body_design.h"
#include "content/cars/chassis.h"
#include "platform/core/result.h"
#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {

struct CarPaint {
    std::string name;
    Color color;
    float metallic = 0;

    void MapFields(JsonFields& json);
};

/// One car as its files have it.
struct CarRecord {
    VehicleConfigProfileSO profile;  ///< its names and numbers only
    std::string engine;              ///< the family of its sound
    /// One loop that rises with the share of top speed, for an engine that drones rather than revs.
    bool plainEngine = false;
    Chassis chassis;
    std::vector<CarPaint> paints;
    BodyDesign body;

    void MapFields(JsonFields& json);
};

/// Reads `file`, and the file of the same name in the folder "bodies" beside it. A failure names the file and the
/// field.
Result<CarRecord> LoadCarRecord(const std::filesystem::path& file);

}  // namespace gravlin
