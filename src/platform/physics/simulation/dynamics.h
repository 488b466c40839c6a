#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/geometry/shape.h"

namespace gravlin {

class Collider;

/// A collider as the contact solver sees it.
struct Solid {
    Collider* collider = nullptr;
    Shape shape;  ///< in world space for scenery; about the centre of mass for a part of a body
    float friction = 0;
    float bounciness = 0;
};

/// Where a body's centre of mass is and how it moves, in world space.
struct Motion {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;         ///< m/s
    Vec3 angularVelocity;  ///< rad/s
};

/// Two solids that touched in the last step.
struct SolidContact {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Vec3 point;
    Vec3 normal;           ///< from the second towards the first
    float impulse = 0;     ///< N·s
    bool isFresh = false;  ///< every point of it was found in that step
};

/// The rigid-body solver: moves bodies and keeps them out of each other and of the scenery. It outlives everything
/// that is placed in it.
class Dynamics {
public:
    /// An immovable solid, present for as long as this object lives. It adds nothing to the cost of a step.
    class Scenery {
    public:
        Scenery(Dynamics& dynamics, const Solid& solid);
        ~Scenery();

    private:
        struct State;
        std::unique_ptr<State> state;
    };

    class Body {
    public:
        /// A mass of zero makes a body that pushes others and is moved only by SetMotion.
        Body(Dynamics& dynamics, std::span<const Solid> parts, float mass, Vec3 inertia, bool maySleep);
        ~Body();

        Motion GetMotion() const;
        void SetMotion(const Motion& motion);
        bool IsAsleep() const;
        void WakeUp();

    private:
        struct State;
        std::unique_ptr<State> state;
    };

    Dynamics();
    ~Dynamics();

    /// Applies no force of its own: gravity, drag and tyres are in the velocities that the bodies are given.
    void Step(float seconds);
    /// Leaves out the contacts of sleeping bodies.
    void CollectContacts(std::vector<SolidContact>& contacts) const;

private:
    struct World;
    std::unique_ptr<World> world;
};

}  // namespace gravlin
