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
/// m. Puffs that fill the gap behind a particle reach no farther back.
constexpr float kLongestGap = 3;
/// The part of its life over which a particle fades in.
constexpr float kFadeIn = 0.04f;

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
    for (owed = std::min<float>(owed + emissionRate * dt, maxParticles); owed >= 1; owed -= 1) {
        Emit(position - velocity * std::min((owed - 1) / emissionRate, dt), velocity);
    }
}

void ParticleSystem::Emit(Vec3 position, Vec3 emitterVelocity) {
    if (std::ssize(particles) >= maxParticles) return;
    const auto pick = [this](const Between<float>& range) { return glm::mix(range.from, range.to, Roll()); };
    const float around = Roll() * kFullTurn, out = Radians(coneAngle) * std::sqrt(Roll());
    const Vec3 direction(std::sin(out) * std::cos(around), std::sin(out) * std::sin(around), std::cos(out));
    const Vec3 driftShare{Roll(), Roll(), Roll()};
    const Vec3 gap = -emitterVelocity / emissionRate;
    const Quat rotation = Object().Rotation();
    particles.push_back({.position = position,
                         .burst = rotation * direction * pick(startSpeed) + emitterVelocity * inheritedVelocity,
                         .drift = rotation * glm::mix(velocityOverLifetime.from, velocityOverLifetime.to, driftShare),
                         .gap = gap * std::min(1.f, kLongestGap / (Length(gap) + 1e-4f)),
                         .color = Lerp(startColor.from, startColor.to, Roll()),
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
    const int count = Quality::Settings().puffsPerParticle;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime, radius = SizeOf(particle) / 2;
        Color color = particle.color;
        color.a = std::min(color.a, 1.f) * std::min(life / kFadeIn, 1.f) * (1 - life) * std::sqrt(1 - life);
        // More puffs make the same smoke finer, not much thicker.
        color.a *= 1.25f / std::sqrt(std::sqrt(static_cast<float>(count)));
        for (int i = 0; i < count; ++i) {
            const float seed = glm::fract(particle.seed + i * 0.618f), turn = seed * kFullTurn;
            const Vec3 scatter = Vec3(std::cos(turn), 0.7f + 0.6f * std::sin(turn * 3), std::sin(turn)) * 0.4f;
            list.Add(Puff{.position = particle.position + particle.gap * (float(i) / count) + scatter * radius,
                          .radius = radius * (i == 0 ? 1 : 0.65f + 0.25f * seed),
                          .angle = turn * 5 + (seed - 0.5f) * particle.age * 1.6f,
                          .color = color,
                          .thinning = life,
                          .floor = particle.floor});
        }
    }
}

}  // namespace gravlin
