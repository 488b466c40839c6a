#pragma once

#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {

struct CarRecord;

/// Makes the sixteen profiles and the accessories known as resources. A car's files are read on its first use.
void RegisterCars();
/// By vehicle index. A car whose files are damaged is logged and leaves an empty entry, so the others keep their index.
VehicleProfileList AllCarProfiles();
/// None for an index that no car has, and for a damaged car.
std::shared_ptr<const CarRecord> CarRecordAt(int index);
void AddVehicleSpawner();

}  // namespace gravlin
