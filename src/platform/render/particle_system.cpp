#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/global.h"
#include "platform/render/draw_list.h"
#include "platform/render/quality.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

constexpr float kFullTurn = 2 * kPi;
/// m/s. An object that moves faster has been put somewhere else, not driven there.
constexpr float kTeleportSpeed = 120;
/// Particles a second. A lower rate is shown as thinner smoke, not as separate blobs.
constexpr float kSparsestRate = 7;
/// The part of its life over which a particle fades in.
constexpr float kFadeIn = 0.025f;
/// A puff is only this dense at its heart, so it needs more than the opacity that its colour asks for.
constexpr float kThickness = 1.9f;
/// Radii by which a puff rides above its particle, so that it swells upwards rather than into the ground.
constexpr float kLift = 0.3f;
constexpr float kTumble = 1.6f;  ///< rad/s between the two ways that puffs turn

struct SeedSource {
    unsigned next = 1;
};

}  // namespace

void ParticleSystem::OnEnable() {
    lastPosition = Object().Position();
    random.seed(Global<SeedSource>().next++ * 7919);
}

float ParticleSystem::Roll() {
    return static_cast<float>(random()) / std::minstd_rand::max();
}

void ParticleSystem::OnAfterFrame() {
    const float dt = Time::Delta();
    if (dt <= 0) return;
    const float slowing = std::exp(-drag * dt);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.burst *= slowing;
        particle.position += (particle.burst + particle.drift) * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const Vec3 position(Object().DrawnMatrix()[3]);
    Vec3 velocity = (position - std::exchange(lastPosition, position)) / dt;
    if (Length(velocity) > kTeleportSpeed) velocity = Vec3(0);
    if (!emitting || !(emissionRate > 0)) return;

    const int fullness = Quality::Settings().puffsPerParticle;
    const float rate = std::max(emissionRate, kSparsestRate) * fullness;
    // More puffs make the same smoke finer, not much thicker.
    const float density = kThickness * std::sqrt(std::sqrt(emissionRate / rate));
    for (owed = std::min<float>(owed + rate * dt, maxParticles); owed >= 1; owed -= 1) {
        if (std::ssize(particles) < maxParticles * fullness)
            Emit(position - velocity * std::min((owed - 1) / rate, dt), velocity, density);
    }
}

void ParticleSystem::Emit(Vec3 position, Vec3 emitterVelocity, float density) {
    const auto pick = [this](const Between<float>& range) { return glm::mix(range.from, range.to, Roll()); };
    const float around = Roll() * kFullTurn, out = Radians(coneAngle) * std::sqrt(Roll());
    const Vec3 direction(std::sin(out) * std::cos(around), std::sin(out) * std::sin(around), std::cos(out));
    const Vec3 driftShare{Roll(), Roll(), Roll()};
    const Color color = Lerp(startColor.from, startColor.to, Roll());
    const Quat rotation = Object().Rotation();
    particles.push_back({.position = position,
                         .burst = rotation * direction * pick(startSpeed) + emitterVelocity * inheritedVelocity,
                         .drift = rotation * glm::mix(velocityOverLifetime.from, velocityOverLifetime.to, driftShare),
                         .color = color.WithAlpha(color.a * density),
                         .size = pick(startSize),
                         .floor = position.y - floorDepth,
                         .age = 0,
                         .lifetime = pick(lifetime),
                         .seed = Roll()});
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * glm::mix(1.f, growth, std::pow(particle.age / particle.lifetime, 0.65f));
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{Object().Position(), Object().Position()};
    for (const Particle& particle : particles)
        bounds.Include(Bounds::Around(particle.position, Vec3(SizeOf(particle))));
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime, radius = SizeOf(particle) / 2;
        const float fade = std::min(life / kFadeIn, 1.f) * (1 - life) * std::sqrt(1 - life);
        list.Add(Puff{.position = particle.position + kUp * (radius * kLift),
                      .radius = radius,
                      .angle = particle.seed * 5 * kFullTurn + (particle.seed - 0.5f) * particle.age * kTumble,
                      .color = particle.color.WithAlpha(particle.color.a * fade),
                      .thinning = life,
                      .floor = particle.floor});
    }
}

}  // namespace gravlin
