/*
 * Steers cars through a time-attack run by holding keys or pushing a gamepad stick. DriveRun waits
 * for the run to start and pairs each driver with a car. Then, for each frame, every Wheelman
 * picks steer, throttle and drift from the time and its car's speed, and passes them to its
 * driver's controls before the frame runs.
 */
#include "playtest/harness/drift_driver.h"

#include <fmt/core.h>

#include "gameplay/run/time_attack_manager.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr double kFlick = 0.12;    ///< s
constexpr double kPatience = 0.8;  ///< s at a standstill before backing off
constexpr double kBackOff = 1.2;   ///< s
constexpr float kStandstillKph = 6;

struct DrivingKeys {
    Key left, right, forward, back, drift;
};

// Every key is set on every call, so one no longer wanted is let go: a steer of 0 releases both
// left and right.
void HoldKeys(Hands& hands, DrivingKeys keys, int steer, int throttle, bool drift) {
    hands.Hold(keys.left, steer < 0);
    hands.Hold(keys.right, steer > 0);
    hands.Hold(keys.forward, throttle > 0);
    hands.Hold(keys.back, throttle < 0);
    hands.Hold(keys.drift, drift);
}

/// One driver's reading of the run so far.
struct Wheelman {
    Driver driver;
    Ref<VehicleController> car;
    double movingAt = 0;
    double backingUntil = 0;

    void Drive(Hands& hands, double time) {
        const DriftStyle& style = driver.style;
        Expect(car != nullptr, fmt::format("player {}'s car to stay", driver.playerId));
        // Backing counts as moving, so patience starts anew after it. A car stuck since 2.0 s
        // backs off from just after 2.8 s until about 4.0 s.
        if (car->currentSpeed > kStandstillKph || time < backingUntil) movingAt = time;
        if (time - movingAt > kPatience) backingUntil = time + kBackOff;
        // An interval of 0 means no flicks, and testing it first keeps fmod from a zero divisor.
        // With an interval of 2, a drifting car steers the other way for the first 0.12 s of every
        // 2 s.
        const bool flicking = style.linkInterval > 0 && std::fmod(time, style.linkInterval) < kFlick;
        if (time < backingUntil) {
            driver.controls(hands, -style.direction, -1, false);
        } else if (time < style.runUp) {
            driver.controls(hands, 0, 1, false);
        } else {
            driver.controls(hands, flicking ? -style.direction : style.direction, 1, true);
        }
    }
};

}  // namespace

void Driver::WasdKeys(Hands& hands, int steer, int throttle, bool drift) {
    HoldKeys(hands, {Key::A, Key::D, Key::W, Key::S, Key::LeftShift}, steer, throttle, drift);
}

void Driver::ArrowKeys(Hands& hands, int steer, int throttle, bool drift) {
    HoldKeys(hands, {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::LeftControl}, steer, throttle,
             drift);
}

void Driver::Gamepad(Hands& hands, int steer, int throttle, bool drift) {
    hands.Push(GamepadAxis::LeftX, static_cast<float>(steer));
    hands.Push(GamepadAxis::LeftY, static_cast<float>(throttle));
    hands.Hold(GamepadButton::South, drift);
}

void DriveRun(Playtest& game, DriftStyle style, double seconds) {
    DriveRun(game, {Driver{.style = style}}, seconds);
}

void DriveRun(Playtest& game, std::vector<Driver> drivers, double seconds) {
    const TimeAttackManager& run = *TimeAttackManager::Instance();
    Expect(game.RunUntil([&] { return run.IsRunning(); }, 8), "the run to start");
    const VehicleSpawnManager& spawner = *VehicleSpawnManager::Instance();
    std::vector<Wheelman> wheelmen;
    for (Driver& driver : drivers) {
        // Any id other than 2 gets the run's own vehicle.
        VehicleController* car = driver.playerId == 2 ? spawner.SpawnedVehicleP2() : run.playerVehicle.Get();
        Expect(car != nullptr, fmt::format("a car for player {}", driver.playerId));
        wheelmen.push_back({std::move(driver), car});
    }
    for (double time = 0; run.IsRunning() && time < seconds; time += game.frameSeconds) {
        for (Wheelman& wheelman : wheelmen) wheelman.Drive(game.hands, time);
        game.RunFrames();
    }
    // Lets go of everything, or the last inputs would stay held after the drive.
    for (const Wheelman& wheelman : wheelmen) wheelman.driver.controls(game.hands, 0, 0, false);
}

}  // namespace gravlin
