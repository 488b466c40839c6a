/*
 * Drives and photographs each car that the spawner offers, then takes a picture from each of two
 * camera positions in the garage. ShowEveryCar selects a car through the stored preference, has
 * DriveAndStop try its pace, sound and brakes, and adds its front, rear and customised shots to
 * three sheets, which are saved after the loop. Play registers the scenes before it launches into
 * the yard, whose camera Frame moves for each shot.
 */
#include "content/garage/garage.h"

#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text/text_image.h"
#include "playtest/harness/playtest.h"
#include "playtest/harness/tarmac_pad.h"
#include "vehicles/audio/engine_audio.h"
#include "vehicles/audio/vehicle_audio_controller.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr const char* kYardScene = "Yard";

/// Pictures at half their size, four to a row.
class Sheet {
public:
    void Add(const Image& picture, std::string_view caption) {
        const int width = picture.width / 2, height = picture.height / 2;
        // The first picture sizes the whole sheet: one of 960 by 540 makes tiles of 480 by 270 and
        // a sheet of 1920 by 1080. Later pictures must have the same size, and sixteen of them
        // fill the sheet.
        if (count == 0) image = Image(kSide * width, kSide * height);
        // Row by row from the top left: for the seventh picture count is 6, so it goes to column 2
        // of row 1, at 960, 270 with tiles of 480 by 270.
        const int left = count % kSide * width, top = count / kSide * height;
        ++count;
        for (int y = 0; y < height; ++y) {
            const auto pair = [&](int x, int row) {
                return Lerp(picture.At(2 * x, row), picture.At(2 * x + 1, row), 0.5f);
            };
            // Each pixel is the mean of a block of two by two, which keeps thin lines from
            // dropping out as they would if every second pixel were skipped.
            for (int x = 0; x < width; ++x)
                image.At(left + x, top + y) = Lerp(pair(x, 2 * y), pair(x, 2 * y + 1), 0.5f);
        }
        PaintText(image, caption, {{left + 12, top + height - 34}, {left + width, top + height - 6}},
                  {.font = Font::Display, .size = 20}, kWhite, {0, 0.5f});
    }

    Image image;

private:
    static constexpr int kSide = 4;
    int count = 0;
};

void BuildYard() {
    BuildTarmacPad(kYardScene, {600, 600});
    Scene::CreateWith<Camera>("Camera").fieldOfView = 22;
}

// Aims at the middle of the body, not at the car's origin: a wheelbase of 2.6, a front overhang of
// 0.9 and a length of 4.3 put it 0.05 ahead. The distance grows with length and height, so that
// small and large cars fill the picture alike. A bearing of 0 looks at the nose, and one beyond 90
// shows the tail.
void Frame(const SceneObject& car, const Chassis& chassis, float bearing) {
    const float middle = chassis.wheelbase / 2 + chassis.frontOverhang - chassis.length / 2;
    const Vec3 subject = car.PointToWorld({0, chassis.height * 0.42f, middle});
    const float distance = 1.05f * chassis.length + 1.9f * chassis.height + 0.8f;
    SceneObject& camera = Scene::Find<Camera>()->Object();
    camera.SetPosition(subject + car.Rotation() * FromEuler(-13, bearing, 0) * kForward * distance);
    camera.LookAt(subject);
}

/// The loop that carries the engine while the car drives.
const AudioSource& EngineLoop(const SceneObject& car) {
    if (const auto* blended = car.Get<VehicleAudioController>()) return *blended->drivingSource;
    return *car.GetBelow<EngineAudio>()->Object().Get<AudioSource>();
}

void DriveAndStop(Playtest& game, VehicleController& car) {
    game.RunFor(0.5);
    game.hands.Hold(Key::W);
    Expect(game.RunUntil([&] { return car.currentSpeed > 20; }, 6), car.Object().name + " to pull away");
    const AudioSource& engine = EngineLoop(car.Object());
    // Checked while the throttle is still held, so it is the driving loop that has to be heard.
    Expect(engine.IsPlaying() && engine.volume > 0, car.Object().name + " to be heard");
    game.hands.Hold(Key::W, false);
    game.hands.Hold(Key::Space);
    Expect(game.RunUntil([&] { return car.currentSpeed < 1; }, 6), car.Object().name + " to stop");
    game.hands.Hold(Key::Space, false);
    game.hands.Hold(Key::A);
    game.RunFor(0.6);
    game.hands.Hold(Key::A, false);
    Expect(car.Object().Up().y > 0.99f, car.Object().name + " to stand level");
    // Until the smoke of a lively start, and any tip that it brought up, have gone.
    game.RunFor(6);
}

/// Fits a different choice to each car, so that the sheet shows them all.
void Customise(VehicleCustomizer& customizer, size_t variety) {
    const VehicleConfigProfileSO& profile = *customizer.Profile();
    // Takes the second skin, so a profile needs at least two.
    customizer.ApplySkin(profile.availableSkins[1]);
    for (const AccessorySlotDefinition& slot : profile.accessories) {
        auto choices = VehicleCustomization::AccessoriesFor(profile.name);
        std::erase_if(choices, [&](const auto& accessory) { return !Fits(*accessory, slot); });
        // The remainder wraps the car's index round the choices that fit: with three of them, car
        // 4 gets number 1. At least one must fit each slot.
        customizer.ApplyAccessory(slot.slotName, choices[variety % choices.size()]);
    }
}

void ShowEveryCar(Playtest& game) {
    VehicleSpawnManager& spawner = *VehicleSpawnManager::Instance();
    Sheet fronts, rears, customised;
    for (int index = 0; const auto& profile : spawner.VehicleProfiles()) {
        // The spawner is told which car to build only through this preference, so it has to be
        // written before the spawn.
        Preferences::SetInt(keys::kSelectedVehicleIndex, index);
        spawner.SpawnSelectedVehicle();
        SceneObject& car = spawner.SpawnedVehicle()->Object();
        Expect(car.Get<VehicleCustomizer>()->Profile() == profile && car.Tag() == "Player", "the chosen car");
        DriveAndStop(game, *spawner.SpawnedVehicle());

        const auto picture = [&](Sheet& sheet, std::string_view view, float bearing) {
            // Car records are looked up by the same index as the spawner's profiles, so both lists
            // must keep one order.
            Frame(car, CarRecordAt(index)->chassis, bearing);
            sheet.Add(game.Shot(fmt::format("{:02}-{}", index, view)), profile->displayName);
        };
        picture(fronts, "front", 42);
        picture(rears, "rear", 138);
        // Comes after the front and rear shots, which show the car as it was spawned.
        Customise(*car.Get<VehicleCustomizer>(), index);
        picture(customised, "customised", 58);
        ++index;
    }
    game.Save("sheet", fronts.image);
    game.Save("sheet-rear", rears.image);
    game.Save("sheet-customised", customised.image);
}

// The member pointer picks which of the garage's views the camera takes, so that one builder
// serves both scenes.
void BuildWorkshop(int carIndex, GarageView Garage::*view) {
    const Garage garage = BuildGarage();
    Scene::Instantiate(AllCarProfiles()[carIndex]->displayPrefab, garage.turntable.WorldPose());
    Camera& camera = Scene::CreateWith<Camera>("Camera");
    camera.Object().SetPose((garage.*view).pose);
    camera.fieldOfView = (garage.*view).fieldOfView;
}

void Play(Playtest& game) {
    Scenes::Register({kYardScene, BuildYard, {}});
    Scenes::Register({"menu-view", [] { BuildWorkshop(14, &Garage::menuView); }, {}});
    Scenes::Register({"showroom-view", [] { BuildWorkshop(15, &Garage::showroomView); }, {}});
    game.LaunchInto(kYardScene);
    game.Resize(960, 540);
    ShowEveryCar(game);

    game.Resize(1280, 720);
    for (const char* scene : {"menu-view", "showroom-view"}) {
        Scenes::Load(scene);
        game.RunFrames(2);
        game.Shot(scene);
    }
}

const Scenario kScenario("garage", Play);

}  // namespace
}  // namespace gravlin
