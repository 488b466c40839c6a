#pragma once

#include "platform/core/math.h"

namespace gravlin {

class Collider;

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;        ///< away from the other collider
    float impulse = 0;  ///< N·s
};

/// A component that derives from this hears of the contacts of the colliders on its object and, on the object of a
/// rigid body, of all that body's colliders. Contacts are told after the solver, inside the physics step.
///
/// A trigger notices solid colliders when it or they belong to a rigid body; both sides are told. A collider that is
/// switched off or destroyed inside a trigger leaves it at that moment.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every step after the one in which it entered.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace gravlin
