/*
 * Synthesises car engine sounds from a table of voices. Single exhaust puffs are mixed into a
 * silent buffer at the firing times, and ThroughExhaust then shapes that buffer with echo, filters
 * and saturation. SteadyLoop holds one speed and fits the buffer to whole firing cycles, while
 * RevSweep glides between two speeds and fades the ends for the one-shots. Fixed seeds make the
 * result repeatable for a given voice.
 */
#include "content/sounds/synth/engine_voice.h"

#include "content/sounds/synth/effects.h"

namespace gravlin::synth {
namespace {

// clang-format off
constexpr EngineVoice kVoices[] = {
    // family       cylinders idle  driving uneven pipe     bright rasp   clatter turbo
    {"small_four",   4,       900,  3000,   0.18f, 0.0031f, 1300,  0.30f, 0.05f,  false},
    {"sport_four",   4,       1000, 3500,   0.32f, 0.0042f, 2000,  0.45f, 0,      true},
    {"straight_six", 6,       780,  2800,   0.12f, 0.0052f, 1700,  0.22f, 0,      true},
    {"v8",           8,       680,  2200,   0.60f, 0.0083f, 1050,  0.30f, 0,      false},
    {"diesel",       4,       760,  2000,   0.22f, 0.0066f, 800,   0.25f, 0.50f,  true},
    {"heavy_diesel", 6,       560,  1250,   0.30f, 0.0115f, 600,   0.30f, 0.65f,  true},
    {"gusheshe",     6,       900,  3200,   0.28f, 0.0046f, 2700,  0.55f, 0,      false},
};
// clang-format on

constexpr float kLoopSeconds = 2;
constexpr float kLoopPeak = 0.5f;
constexpr float kOneShotPeak = 0.35f;
constexpr float kHighRevRatio = 1.5f;  ///< a fifth above the driving loop, so that the two sound as one engine

/// One cylinder's puff of exhaust.
Signal Firing(const EngineVoice& engine, float gapSeconds, Dice& dice) {
    // The cap matters at low speed: a six at 560 rpm has a 36 ms gap, and 22 % of that would be
    // 7.9 ms, so 3.5 ms is used.
    const float width = std::min(gapSeconds * 0.22f, 0.0035f);
    Filter knock = Filter::BandPass(1900, 2.5f);
    const Signal puff = Render(width * 9, [&](float t) {
        // Peaks at exactly 1 when t equals width, and is down to about 0.003 by the end of the
        // nine widths rendered.
        const float pressure = t / width * std::exp(1 - t / width);
        return pressure * (1 + engine.rasp * dice.Noise()) + 5 * engine.clatter * knock(dice.Noise()) * Decay(t, width);
    });
    return Faded(puff, 0, width);
}

/// Adds the firing of the given number, counted through the firing order, at `time`.
void Fire(Signal& manifold, const EngineVoice& engine, int number, float time, float gapSeconds, Dice& dice) {
    // Seeding from the position in the firing order gives a cylinder the same bias in strength and
    // timing on each cycle; the shared dice add a little variation on top.
    Dice cylinder(static_cast<uint32_t>(number % engine.cylinders * 31 + engine.cylinders));
    cylinder.Noise();
    const float force = 1 + engine.unevenness * (cylinder.Noise() + 0.3f * dice.Noise());
    // With the table's largest unevenness, 0.6, a firing comes at most 0.2 gaps late, so firings
    // keep their order.
    const float lateness = gapSeconds * (0.3f * engine.unevenness * cylinder.Between(0, 1) + dice.Between(0, 0.02f));
    MixIntoLoop(manifold, Firing(engine, gapSeconds, dice), SampleCount(time + lateness), force);
}

float FiringGap(const EngineVoice& engine, float rpm) {
    return 120 / (rpm * static_cast<float>(engine.cylinders));  // four strokes: each cylinder fires every other turn
}

/// The pipe and silencer. `load` runs from 0 (ticking over) to 1 (flat out).
Channels ThroughExhaust(Signal manifold, const EngineVoice& engine, float load, float peak) {
    Echo pipe(engine.pipeSeconds, -0.55f, 0.35f);
    Filter noOffset = Filter::HighPass(35 + 60 * load), bark = Filter::BandPass(engine.brightness * 0.55f, 1.8f);
    Signal raw = AroundLoop(std::move(manifold), [&](float puff) {
        const float wave = noOffset(puff + 0.6f * pipe(puff));
        return wave + (0.5f + 2 * load) * bark(wave);
    });
    Filter silencer = Filter::LowPass(engine.brightness * (0.7f + 1.3f * load)), centred = Filter::HighPass(25);
    // Saturated scales the wave to the drive before bending it, so the input level doesn't matter.
    // The silencer has to follow, to tame the harmonics this adds, and the 25 Hz high-pass takes
    // out the offset that bending a lopsided wave leaves.
    Signal driven = std::move(Saturated({std::move(raw)}, 1.2f + 2.3f * load)[0]);
    return Normalised({AroundLoop(std::move(driven), [&](float wave) { return centred(silencer(wave)); })}, peak);
}

/// A whole number of turns through the firing order, so that the loop has no seam.
Channels SteadyLoop(const EngineVoice& engine, float rpm, float load) {
    const float gap = FiringGap(engine, rpm);
    // Truncates to whole cycles: a V8 at 680 rpm gets 11 of them, 88 firings in about 1.94 s. A
    // partial cycle would break the cylinder pattern at the loop point.
    const int firings = static_cast<int>(kLoopSeconds * rpm / 120) * engine.cylinders;
    Signal manifold(SampleCount(gap * static_cast<float>(firings)));
    Dice dice(static_cast<uint32_t>(rpm));
    for (int number = 0; number < firings; ++number) {
        Fire(manifold, engine, number, gap * static_cast<float>(number), gap, dice);
    }
    return ThroughExhaust(std::move(manifold), engine, load, kLoopPeak);
}

Signal RevSweep(const EngineVoice& engine, float fromRpm, float toRpm, float seconds, float load) {
    Signal manifold(SampleCount(seconds));
    Dice dice(1);
    int number = 0;
    for (float time = 0; time < seconds;) {
        // The weight falls from 1 to e^-3, so the sweep ends about 5 % short of toRpm: one from
        // 1350 to 3900 rpm reaches roughly 3770.
        const float gap = FiringGap(engine, std::lerp(toRpm, fromRpm, Decay(time, seconds / 3)));
        Fire(manifold, engine, number++, time, gap, dice);
        time += gap;
    }
    return Faded(std::move(ThroughExhaust(std::move(manifold), engine, load, 1)[0]), 0.04f, seconds * 0.6f);
}

Signal BoostVent() {
    Dice dice(4);
    Filter valve = Filter::BandPass(3400, 2);
    const auto flutter = [&](float t) { return valve(dice.Noise()) * (1 + std::sin(kTau * 21 * t)) * Decay(t, 0.16f); };
    return Faded(Render(0.5f, flutter), 0.01f, 0.1f);
}

Signal Crackle(Dice& dice) {
    Filter pipe = Filter::LowPass(dice.Between(700, 1500), 2);
    return Faded(Render(0.07f, [&](float t) { return 3 * pipe(dice.Noise()) * Decay(t, 0.013f); }), 0.001f, 0.02f);
}

}  // namespace

std::span<const EngineVoice> EngineVoices() {
    return kVoices;
}

Channels IdleLoop(const EngineVoice& engine) {
    return SteadyLoop(engine, engine.idleRpm, 0);
}

Channels DrivingLoop(const EngineVoice& engine) {
    return SteadyLoop(engine, engine.drivingRpm, 0.45f);
}

Channels HighRevLoop(const EngineVoice& engine) {
    return SteadyLoop(engine, engine.drivingRpm * kHighRevRatio, 1);
}

Channels ThrottleBlip(const EngineVoice& engine) {
    return Normalised({RevSweep(engine, engine.idleRpm * 1.5f, engine.drivingRpm * 1.3f, 0.5f, 0.9f)}, kOneShotPeak);
}

Channels LiftOff(const EngineVoice& engine) {
    Signal sound = RevSweep(engine, engine.drivingRpm * 1.3f, engine.idleRpm * 2, 0.7f, 0.25f);
    // MixIntoLoop wraps what runs past the end back to the start, so these extras must fit in the
    // 0.7 s sweep; the last crackle ends at 0.58 s.
    if (engine.turbo) {
        MixIntoLoop(sound, BoostVent(), SampleCount(0.02f), 1.4f);
    } else {
        Dice dice(static_cast<uint32_t>(engine.cylinders));
        for (const float time : {0.08f, 0.17f, 0.22f, 0.36f, 0.51f}) {
            MixIntoLoop(sound, Crackle(dice), SampleCount(time), 2.5f * engine.rasp);
        }
    }
    return Normalised({std::move(sound)}, kOneShotPeak);
}

Channels SettleToIdle(const EngineVoice& engine) {
    // Aims below idle, so the speed passes idle after nearly 0.5 s and dips under it while the
    // sound fades.
    return Normalised({RevSweep(engine, engine.idleRpm * 2, engine.idleRpm * 0.85f, 0.7f, 0.1f)}, kOneShotPeak / 2);
}

}  // namespace gravlin::synth
