#pragma once

#include "platform/physics/simulation/collider_index.h"

namespace gravlin {

/// Follows who is inside which trigger and who has just collided, and tells the listeners.
class ContactTracker {
public:
    explicit ContactTracker(ColliderIndex& index) : index(index) {}

    void NoteMoved(Collider& collider);
    /// Ends the collider's stays at once.
    void Forget(Collider& collider);
    void ReportVisits();
    void ReportCollisions(const Dynamics& dynamics);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        Phase phase = Phase::Enter;
    };

    static void Tell(const Visit& visit);
    bool IsVisiting(const Collider& trigger, const Collider& visitor) const;
    void FindVisits(Collider& collider);

    ColliderIndex& index;
    std::vector<Ref<Collider>> moved;
    std::vector<Visit> visits;
    std::vector<Collider*> candidates;
    std::vector<SolidContact> contacts;
    std::vector<SolidContact> earlierContacts;  ///< only for comparing: their colliders may be gone
};

}  // namespace gravlin
