#pragma once

#include <random>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace gravlin {

/// Each particle takes a random value between the two.
template <class T>
struct Between {
    T from{};
    T to{};
};

/// Smoke or dust: soft, lit puffs that leave along the object's forward axis, stay in the world, swell and thin out.
/// The defaults are those of tyre smoke.
class ParticleSystem : public Renderer {
public:
    bool emitting = true;
    float emissionRate = 10;  ///< particles a second; each is drawn as more puffs at a higher quality
    int maxParticles = 64;
    float coneAngle = 35;                 ///< degrees either side of the forward axis
    Between<float> lifetime{1.5f, 2.3f};  ///< s
    Between<float> startSpeed{0.5f, 1};   ///< m/s
    Between<float> startSize{0.5f, 1};    ///< m across
    Between<Color> startColor{{1, 1, 1, 0.4f}, {1, 1, 1, 0.6f}};
    Between<Vec3> velocityOverLifetime{Vec3(0), Vec3(0)};  ///< m/s, in the object's axes when it was emitted
    float growth = 3.4f;                                   ///< final size over start size
    float inheritedVelocity = 0.3f;  ///< share of the object's own velocity that a particle leaves with
    float drag = 2;                  ///< 1/s, at which start and inherited speed die away
    float floorDepth = 0.1f;         ///< m below the object at which puffs fade out, so the ground cuts no edge in them

    size_t ParticleCount() const { return particles.size(); }
    void Clear() { particles.clear(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 burst;  ///< m/s, dying away
        Vec3 drift;  ///< m/s, steady
        Color color;
        float size;
        float floor;
        float age;
        float lifetime;
        float seed;  ///< 0 to 1
    };

    void Emit(Vec3 position, Vec3 emitterVelocity, float density);
    float Roll();
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    float owed = 0;  ///< the part of a particle that the rate has earned so far
    Vec3 lastPosition{0};
    std::minstd_rand random;  ///< its own, so that smoke never changes what the game's generator gives
};

}  // namespace gravlin
