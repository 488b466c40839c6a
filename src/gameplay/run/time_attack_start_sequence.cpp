/*
 * Plays the opening of a run as one coroutine. It waits for the spawner, player 1's car and the
 * run manager, freezes the cars, steps through the intro and the countdown, then releases the cars
 * and starts the clock. Text, sound and camera are optional extras whose helpers skip what is not
 * set, so the timing is the same without them.
 */
#include "gameplay/run/time_attack_start_sequence.h"

#include "game_state/online_match.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/animator.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr float kOnlineReadyTimeout = 12;  ///< s
constexpr float kCameraFade = 0.15f;       ///< s; the camera's states last a second each
constexpr float kNumberScale = 1.15f;
constexpr float kGoScale = 1.25f;
constexpr Color kGoColor{0.7f, 1, 0.7f, 1};

}  // namespace

Routine TimeAttackStartSequence::RunSequence() {
    co_await WaitUntilReady();

    // Taken once, after the wait, so the cars frozen here are the ones released below. The wait
    // covers player 1's car alone; the second entry is null when there is no second car.
    const std::array<Ref<VehicleController>, 2> cars = {vehicleSpawner->SpawnedVehicle(),
                                                        vehicleSpawner->SpawnedVehicleP2()};
    for (VehicleController* car : cars)
        if (car) car->isActive = false;

    PlayCameraState(introState);
    co_await Seconds(introDelay);

    PlayCameraState(countdownState);
    // With the defaults the numbers 3, 2 and 1 take a second each, so "GO!" comes 3.5 s after the
    // wait ends, the intro delay included. A start of 0 or less skips straight to "GO!".
    for (int number = countdownFrom; number > 0; --number) {
        SetCountdownText(std::to_string(number), kWhite, kNumberScale);
        PlayTick();
        co_await Seconds(stepDuration);
    }

    // Nothing is awaited between this loop and Go, so the cars are released and the clock starts
    // in the same frame.
    for (VehicleController* car : cars) {
        if (!car) continue;
        car->WakeUpWheelColliders();
        car->isActive = true;
    }
    Go();
    co_await Seconds(goDuration);

    if (countdownText) countdownText->Object().SetActive(false);
    if (cinematicCameraAnimator) cinematicCameraAnimator->SetEnabled(false);
}

Routine TimeAttackStartSequence::WaitUntilReady() {
    if (!vehicleSpawner) vehicleSpawner = Scene::Find<VehicleSpawnManager>();
    if (!timeAttackManager) timeAttackManager = Scene::Find<TimeAttackManager>();
    while (!vehicleSpawner || !vehicleSpawner->SpawnedVehicle() || !timeAttackManager) co_await NextFrame();

    // The match is looked up afresh each frame. Offline the loop breaks at once and costs no
    // frame; online a car that never gets ready delays the start by the timeout and no longer.
    for (float left = kOnlineReadyTimeout; left > 0; left -= Time::Delta()) {
        const OnlineMatch* match = OnlineMatch::Active();
        if (!match || match->IsOwnCarReady()) break;
        co_await NextFrame();
    }
}

void TimeAttackStartSequence::Go() {
    SetCountdownText("GO!", kGoColor, kGoScale);
    PlayGo();
    PlayCameraState(goState);
    if (timeAttackManager) timeAttackManager->StartRun();
    if (OnlineMatch* match = OnlineMatch::Active()) match->NotifyRaceStarted();
}

void TimeAttackStartSequence::SetCountdownText(std::string value, Color color, float scale) const {
    if (!countdownText) return;
    // The label may still be hidden, since the end of the sequence switches it off. The scale is
    // set on each call because "GO!" is larger than the numbers.
    countdownText->Object().SetActive(true);
    countdownText->Object().SetLocalScale(Vec3{scale});
    countdownText->text = std::move(value);
    countdownText->color = color;
}

void TimeAttackStartSequence::Play(const std::shared_ptr<const AudioClip>& clip) const {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void TimeAttackStartSequence::PlayCameraState(const std::string& stateName) const {
    // An empty state name leaves the camera in the state it is in.
    if (cinematicCameraAnimator && !stateName.empty()) cinematicCameraAnimator->CrossFade(stateName, kCameraFade);
}

}  // namespace gravlin
