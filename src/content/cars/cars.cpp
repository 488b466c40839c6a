/*
 * Registers each car as two lazily made resources, a CarRecord read from files and a profile built
 * from it, and hands them out by vehicle index. Loading a profile loads its record first through
 * CarRecordAt. The profile carries two prefabs, functions that build the car on an empty object:
 * one for display with looks alone, one for driving with chassis and sound as well. RegisterCars
 * has to run before the other functions here can find anything.
 */
#include "content/cars/cars.h"

#include "content/cars/accessories.h"
#include "content/cars/car_looks.h"
#include "content/cars/car_record.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/scene/resources.h"
#include "vehicles/audio/engine_audio.h"
#include "vehicles/audio/vehicle_audio_controller.h"
#include "vehicles/audio/vehicle_audio_profile.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

using Profile = std::shared_ptr<VehicleConfigProfileSO>;

constexpr auto& kProfileNames = VehicleProfileRegistry::CanonicalProfileNames;
constexpr int kCarCount = kProfileNames.size();
// Runs parallel to kProfileNames: the same index must mean the same car in both. A name too many
// does not compile, but one too few does, and leaves a null pointer at the end.
constexpr std::array<const char*, kCarCount> kFileNames{
    "00_hatch_classic", "01_school_run",       "02_delivery_special", "03_boxy_sedan",
    "04_hatch_88",      "05_heritage_cruiser", "06_workhorse_pickup", "07_pad_pickup",
    "08_street_sport",  "09_track_spec",       "10_free_runner",      "11_boss_suv",
    "12_sport_elite",   "13_grand_tourer",     "14_gusheshe",         "15_coach",
};

// Serves for the record and the profile alike; the type asked for tells them apart.
std::string ResourcePath(int index) {
    return fmt::format("{}/{}", VehicleProfileRegistry::kFolder, kProfileNames[index]);
}

std::shared_ptr<CarRecord> ReadCar(int index) {
    Result<CarRecord> record = LoadCarRecord(Paths::Assets() / "cars" / fmt::format("{}.json", kFileNames[index]));
    if (!record) {
        Log::Error("[Cars] {}", record.Error());
        return nullptr;
    }
    // The file does not hold this name. AddLooks builds the names of the car's meshes from it, so
    // it must differ from car to car.
    record->profile.name = kProfileNames[index];
    return std::make_shared<CarRecord>(std::move(*record));
}

// Returns the four wheels in AddLooks' order, for BuildDrivable to hand to the controller.
auto Dress(SceneObject& car, const CarRecord& record, const Profile& profile) {
    car.Add<VehicleCustomizer>().profile = profile;
    return AddLooks(car, record, profile->baseSkin);
}

/// The family's driving loop alone, between the loudness that the family gives its idle and its driving.
void AddPlainEngine(SceneObject& car, const VehicleAudioProfile& family) {
    SceneObject& engine = car.AddChild("EngineAudio");
    AudioSource& source = engine.Add<AudioSource>();
    source.clip = family.drivingLoop;
    source.spatialBlend = family.spatialBlend;
    source.rolloff = family.rolloffMode;
    source.minDistance = family.minDistance;
    source.maxDistance = family.maxDistance;
    EngineAudio& sound = engine.Add<EngineAudio>();
    sound.minPitch = family.drivingMinPitch;
    sound.maxPitch = family.drivingMaxPitch;
    // An idle volume of 0.4, a driving volume of 0.8 and a master volume of 0.5 give a range from
    // 0.2 to 0.4.
    sound.minVolume = family.idleVolume * family.masterVolume;
    sound.maxVolume = family.drivingVolume * family.masterVolume;
}

void AddEngineSound(SceneObject& car, const CarRecord& record, const Profile& profile) {
    // MakeProfile loads no audio profile when headless, and such a car simply gets no sound.
    if (!profile->audioProfile) return;
    if (record.plainEngine) return AddPlainEngine(car, *profile->audioProfile);
    car.Add<VehicleAudioController>().audioProfile = profile->audioProfile;
}

void BuildDrivable(SceneObject& car, const CarRecord& record, const Profile& profile) {
    const auto wheels = Dress(car, record, profile);
    // The wheel models come as front left, front right, rear left, rear right, the order in which
    // AddChassis lists the colliders, so each model shares its collider's index.
    AddChassis(car, record.chassis).allWheelsMeshes = {wheels.begin(), wheels.end()};
    AddEngineSound(car, record, profile);
    // The controller must not be created until the profile's tuning is on it.
    car.SetActive(false);
}

Profile MakeProfile(int index) {
    const std::shared_ptr<const CarRecord> record = CarRecordAt(index);
    if (!record) return nullptr;

    // A copy, because the record is shared: skins, accessories and prefabs go on the profile and
    // leave the record as it was read.
    const Profile profile = std::make_shared<VehicleConfigProfileSO>(record->profile);
    if (!Application::IsHeadless())
        profile->audioProfile = Resources::Load<VehicleAudioProfile>("EngineSounds/" + record->engine);
    for (const CarPaint& paint : record->paints) profile->availableSkins.push_back(MakePaint(paint));
    // Not empty, since CarRecord::MapFields rejects a car without paints.
    profile->baseSkin = profile->availableSkins.front();
    // The path must match the child that AddLooks makes for the socket: a slot "Roof" is found at
    // "Sockets/Roof".
    for (const SocketDesign& socket : record->body.sockets)
        profile->accessories.push_back({socket.slot, fmt::format("{}/{}", kSocketsName, socket.slot), socket.tags});

    // The profile owns its templates, so they must not own it.
    const std::weak_ptr<VehicleConfigProfileSO> own = profile;
    // The record is held by a strong pointer and lives as long as the prefab. Profile(own) throws
    // std::bad_weak_ptr once the profile is gone, so something else must hold the profile while a
    // car is built.
    profile->displayPrefab = {profile->displayName + " Display",
                              [record, own](SceneObject& car) { Dress(car, *record, Profile(own)); }};
    // Leaves the car inactive, so whoever builds one must put the tuning on it and then activate
    // it.
    profile->gameplayPrefab = {profile->displayName,
                               [record, own](SceneObject& car) { BuildDrivable(car, *record, Profile(own)); }};
    return profile;
}

}  // namespace

void RegisterCars() {
    for (int index = 0; index < kCarCount; ++index) {
        // `index` is captured by value, as the function runs long after the loop has ended.
        Resources::Register<CarRecord>(ResourcePath(index), [index] { return ReadCar(index); });
        Resources::Register<VehicleConfigProfileSO>(ResourcePath(index), [index] { return MakeProfile(index); });
    }
    RegisterAccessories();
}

// Loads every car, and with it the files of each one not loaded yet.
VehicleProfileList AllCarProfiles() {
    VehicleProfileList profiles;
    for (int index = 0; index < kCarCount; ++index)
        profiles.push_back(Resources::Load<VehicleConfigProfileSO>(ResourcePath(index)));
    return profiles;
}

// Checks the range before ResourcePath, which would index past the names: -1 and kCarCount both
// give null.
std::shared_ptr<const CarRecord> CarRecordAt(int index) {
    return index >= 0 && index < kCarCount ? Resources::Load<CarRecord>(ResourcePath(index)) : nullptr;
}

void AddVehicleSpawner() {
    Scene::Create("VehicleSpawnManager").Add<VehicleSpawnManager>([](VehicleSpawnManager& spawner) {
        spawner.useProfileSystem = true;
        spawner.vehicleProfiles = AllCarProfiles();
        // A player whose car is damaged gets the first that is whole.
        const auto whole =
            std::ranges::find_if(spawner.vehicleProfiles, [](const Profile& car) { return car != nullptr; });
        // If every car is damaged, the prefab list is left as it was.
        if (whole != spawner.vehicleProfiles.end()) spawner.vehiclePrefabs = {(*whole)->gameplayPrefab};
    });
}

}  // namespace gravlin
