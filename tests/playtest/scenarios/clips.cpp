/*
 * Checks the broadcast cameras and the clip recorder during a real run, by comparing the view on
 * the screen with the key pressed. One scenario tours the camera modes, then saves a clip and
 * decodes its frames; the other spawns each car in turn and checks that two onboard cameras ride
 * with it. Both begin with StartRun and drive with Drift, which leaves W and D held, so the car
 * keeps going between steps.
 */
#include <fmt/core.h>

#include "content/cars/cars.h"
#include "gameplay/cinematics/camera_director.h"
#include "gameplay/cinematics/clip_recorder.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/playtest.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

VehicleController& Car() {
    return *VehicleSpawnManager::Instance()->SpawnedVehicle();
}

/// How much bluer than red a row is: much for the sky, little for tarmac.
int Blueness(const Image& picture, int row) {
    int sum = 0;
    for (int x = 0; x < picture.width; ++x) sum += picture.At(x, row).b - picture.At(x, row).r;
    return sum / picture.width;
}

void Drift(Playtest& game, double seconds) {
    for (const Key key : {Key::W, Key::D, Key::LeftShift}) game.hands.Hold(key);
    game.RunFor(seconds);
    game.hands.Hold(Key::LeftShift, false);
}

/// Leaves the interface hidden.
void StartRun(Playtest& game) {
    Preferences::SetText(keys::kActiveEventId, "borrowdale_main_gate");
    game.LaunchInto(kArenaScene);
    Expect(game.RunUntil([] { return Car().isActive; }, 20), "the run to start");
    Expect(Camera::Active().back() == Camera::Main(), "the run to start on the player's own camera");
    game.hands.Press(Key::Tab);
}

void TourCameras(Playtest& game) {
    for (int index = 0; index <= static_cast<int>(CinematicMode::Free); ++index) {
        const CinematicMode mode{index};
        // Relies on the function keys' codes being consecutive and in the order of the modes, so
        // that index 0 is F1.
        game.hands.Press(Key{static_cast<int>(Key::F1) + index});
        Expect(Camera::Active().back() == CameraDirector::Instance()->ActiveCamera()->CameraComponent() &&
                   CameraDirector::Instance()->ActiveCamera()->mode == mode,
               "each function key to put its camera on the screen");
        Drift(game, mode == CinematicMode::Free ? 0.1 : 1.2);
        game.Shot(fmt::format("f{}-{}", index + 1, ToLower(NameOf(mode))));
    }
}

void RecordClip(Playtest& game) {
    ClipRecorder& recorder = *ClipRecorder::Instance();
    // Otherwise a near miss could save a clip of its own, and the log line awaited below would not
    // prove that R did it.
    recorder.autoRecordNearMisses = false;
    Car().Object().SetPose({{-30, 0.1f, -10}, {}});
    game.hands.Press(Key::F2);
    Drift(game, 1);
    game.hands.Press(Key::BackQuote);
    Drift(game, 1);
    Expect(game.hands.Sees("ActiveCameraPreview"), "recording mode to show its preview");
    game.Shot("recording");
    game.hands.Press(Key::R);
    Expect(game.RunUntil([&] { return game.log.Has("[ClipRecorder] Saved"); }, 1), "R to save a clip");
    game.hands.Press(Key::BackQuote);

    // Takes the first entry of the session folder, which is the right clip as long as R has saved
    // the only one.
    const std::filesystem::path clip = *std::filesystem::directory_iterator(recorder.SessionFolder());
    // Starts empty, so the first frame passes the comparison below; a recorder stuck on one
    // picture fails at the second.
    Image previous;
    for (int index = 0; index < 24; ++index) {
        const Result<std::string> file = Files::Read(clip / fmt::format("frame_{:03}.png", index));
        const Result<Image> frame = Image::Decode(file ? *file : "");
        Expect(frame && frame->width == 320 && frame->height == 180, "a second of frames that decode");
        // Compares row averages of blue minus red: 60 at the top over 5 at the bottom passes, 25
        // over 5 does not, and neither does a frame saved upside down.
        Expect(Blueness(*frame, 0) > Blueness(*frame, frame->height - 1) + 20, "the sky at the top of each frame");
        Expect(frame->pixels != previous.pixels, "each frame to differ from the last");
        previous = *frame;
    }
}

void Play(Playtest& game) {
    StartRun(game);
    Drift(game, 2);
    TourCameras(game);
    // The second Tab brings the interface back, so that the preview is not missing merely because
    // everything is hidden.
    game.hands.Press(Key::Tab);
    Expect(!game.hands.Sees("ActiveCameraPreview"), "no preview outside recording mode");
    RecordClip(game);
}

void PlayEveryCar(Playtest& game) {
    StartRun(game);
    game.Resize(640, 360);
    for (size_t index = 0; index < AllCarProfiles().size(); ++index) {
        Preferences::SetInt(keys::kSelectedVehicleIndex, index);
        // Spawns from the index just stored. Car() looks the vehicle up on each call, so the check
        // below uses the new car.
        VehicleSpawnManager::Instance()->SpawnSelectedVehicle();
        for (const auto& [key, name] : {std::pair(Key::F3, "wheel"), std::pair(Key::F4, "hood")}) {
            game.hands.Press(key);
            Drift(game, 1.2);
            Expect(Distance(Camera::Active().back()->Object().Position(), Car().Object().Position()) < 8,
                   "the camera to ride with the new car");
            game.Shot(fmt::format("{}-{:02}", name, index));
        }
    }
}

const Scenario kClips("clips", Play);
const Scenario kOnboardCameras("onboard-cameras", PlayEveryCar);

}  // namespace
}  // namespace gravlin
