/*
 * Maps a car's JSON fields to a CarRecord and loads the record from its two files. LoadCarRecord
 * reads the main file through CarRecord::MapFields, then the body file, and succeeds only if both
 * do. Range checks apply only when reading, because the same mappings also serve the other
 * direction.
 */
#include "content/cars/car_record.h"

#include <fmt/core.h>

#include "platform/core/json.h"
#include "platform/storage/files.h"

namespace gravlin {

static void MapFields(JsonFields& json, VehicleController::VehiclePreset& preset) {
    // The pairs hold references, so the loop below works on the preset itself although the array
    // is const.
    const std::pair<const char*, float&> fields[] = {{"torqueMultiplier", preset.torqueMultiplier},
                                                     {"steeringMultiplier", preset.steeringMultiplier},
                                                     {"tractionMultiplier", preset.tractionMultiplier},
                                                     {"driftMultiplier", preset.driftMultiplier},
                                                     {"topSpeedMultiplier", preset.topSpeedMultiplier},
                                                     {"accelerationMultiplier", preset.accelerationMultiplier},
                                                     {"suspensionStiffness", preset.suspensionStiffness},
                                                     {"rearFrictionStiffness", preset.rearFrictionStiffness},
                                                     {"driftRearFrictionStiffness", preset.driftRearFrictionStiffness}};
    for (const auto& [key, field] : fields) {
        json(key, field);
        // Looks at the value as it stands after the line above, and turns down zero as well as
        // negative numbers.
        if (json.IsReading() && field <= 0) json.Reject(key, "must be above zero");
    }
}

namespace {

// A failure to read the file is passed on as it is; a failure to parse gets the file's path put in
// front, since the parser sees only text.
template <class Record>
Result<Record> Read(const std::filesystem::path& file) {
    const Result<std::string> text = Files::Read(file);
    if (!text) return Failure{text.Error()};
    Result<Record> record = FromJson<Record>(*text);
    if (!record) return Failure{fmt::format("{}: {}", file.string(), record.Error())};
    return record;
}

}  // namespace

void CarPaint::MapFields(JsonFields& json) {
    json.Required("name", name);
    json.Required("color", color);
    json("metallic", metallic);
}

// Leaves out two members: `body`, which LoadCarRecord fills from the second file, and
// `profile.name`, which ReadCar sets from the car's index.
void CarRecord::MapFields(JsonFields& json) {
    json.Required("displayName", profile.displayName);
    json("unlockScore", profile.unlockScore);
    json("unlockedByDefault", profile.unlockedByDefault);
    json.Named("vehicleType", profile.vehicleType, {"Drifty", "Sport", "Grippy", "VeryDrifty", "Arcade"});
    json.Named("drivetrainMode", profile.drivetrainMode, {"FWD", "RWD", "AWD"});
    json("preset", profile.preset);
    json.Named("smokeCharacter", profile.smokeCharacter,
               {"LightHatch", "SedanMid", "MuscleSport", "HeavyDiesel", "KingTier", "Gusheshe"});
    json("smokeThreshold", profile.smokeThreshold);
    json("minSmokeSpeed", profile.minSmokeSpeed);
    json("maxSmokeEmissionRate", profile.maxSmokeEmissionRate);
    json.Required("engine", engine);
    json("plainEngine", plainEngine);
    json.Required("chassis", chassis);
    json("paints", paints);
    // MakeProfile takes the first paint as the base skin without a check, so an empty list must
    // not get that far.
    if (json.IsReading() && paints.empty()) json.Reject("paints", "must not be empty");
}

Result<CarRecord> LoadCarRecord(const std::filesystem::path& file) {
    Result<CarRecord> record = Read<CarRecord>(file);
    if (!record) return record;
    // For cars/03_boxy_sedan.json this is cars/bodies/03_boxy_sedan.json.
    Result<BodyDesign> body = Read<BodyDesign>(file.parent_path() / "bodies" / file.filename());
    if (!body) return Failure{body.Error()};
    record->body = std::move(*body);
    return record;
}

}  // namespace gravlin
