/*
 * Turns overlaps and solver contacts into calls on contact listeners. NoteMoved gathers colliders
 * whose place has changed, ReportVisits retests the visits that these may have begun or ended, and
 * Forget ends a collider's visits between reports. ReportCollisions compares the solver's contacts
 * with those of its previous call to find the new ones. Listeners may call back into the tracker,
 * so the list of visits is brought up to date before they are told.
 */
#include "platform/physics/simulation/contact_tracker.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/guarded.h"

namespace gravlin {
namespace {

void TellListenersOn(const SceneObject& object, const auto& tell) {
    for (Component* component : object.GetAll<Component>()) {
        auto* listener = dynamic_cast<ContactListener*>(component);
        if (listener && component->IsLive() && !object.IsDestroyed()) Guarded([&] { tell(*listener); });
    }
}

void TellListenersOf(const Collider& collider, const auto& tell) {
    TellListenersOn(collider.Object(), tell);
    const RigidBody* body = collider.AttachedBody();
    // A part reports to its own object and to that of its body; the comparison keeps a collider on
    // the body's own object from being told twice.
    if (body && &body->Object() != &collider.Object()) TellListenersOn(body->Object(), tell);
}

void TellCollision(const Collider& collider, const Collision& collision) {
    TellListenersOf(collider, [&](ContactListener& listener) { listener.OnCollisionEnter(collision); });
}

}  // namespace

void ContactTracker::NoteMoved(Collider& collider) {
    // The flag keeps a collider from being listed twice before ReportVisits clears it.
    if (!std::exchange(collider.movedSinceLastStep, true)) moved.emplace_back(collider);
}

void ContactTracker::Forget(Collider& collider) {
    std::vector<Visit> ended;
    std::erase_if(visits, [&](const Visit& visit) {
        if (visit.trigger != &collider && visit.visitor != &collider) return false;
        ended.push_back({visit.trigger, visit.visitor, Phase::Exit});
        return true;
    });
    // Told after the erasing, since a listener may come back here and change visits.
    for (const Visit& visit : ended) Tell(visit);
}

void ContactTracker::Tell(const Visit& visit) {
    const auto handler = visit.phase == Phase::Enter  ? &ContactListener::OnTriggerEnter
                         : visit.phase == Phase::Stay ? &ContactListener::OnTriggerStay
                                                      : &ContactListener::OnTriggerExit;
    for (const auto& [self, other] :
         {std::pair(visit.trigger, visit.visitor), std::pair(visit.visitor, visit.trigger)}) {
        // An earlier listener may have switched one of the two off, which has already been told as an exit.
        if (!self || !other || (visit.phase != Phase::Exit && !(self->IsLive() && other->IsLive()))) return;
        Collider& met = *other;
        TellListenersOf(*self, [&](ContactListener& listener) { (listener.*handler)(met); });
    }
}

bool ContactTracker::IsVisiting(const Collider& trigger, const Collider& visitor) const {
    // Comparing bodies also rules out a pair in which neither has one, so a trigger without a body
    // takes no notice of scenery.
    return index.IsTrigger(trigger) && !index.IsTrigger(visitor) && trigger.body.Get() != visitor.body.Get() &&
           Overlap(trigger.PlacedShape(), visitor.PlacedShape());
}

void ContactTracker::FindVisits(Collider& collider) {
    const bool isTrigger = index.IsTrigger(collider);
    candidates.clear();
    index.Collect(BoundsOf(collider.PlacedShape()),
                  {.scenery = isTrigger && collider.body, .bodies = isTrigger, .triggers = !isTrigger}, candidates);
    for (Collider* other : candidates) {
        Collider* trigger = isTrigger ? &collider : other;
        Collider* visitor = isTrigger ? other : &collider;
        const auto isThisVisit = [&](const Visit& visit) {
            return visit.trigger == trigger && visit.visitor == visitor;
        };
        // When both of a pair have moved, the search from the second comes upon the visit that the
        // first has added.
        if (std::ranges::none_of(visits, isThisVisit) && IsVisiting(*trigger, *visitor))
            visits.push_back({trigger, visitor});
    }
}

void ContactTracker::ReportVisits() {
    // Old visits get their phase before new ones are added, so a new one keeps Enter for this
    // report. The moved flags are read here and must not be cleared earlier.
    for (Visit& visit : visits) {
        const bool hasMoved = visit.trigger->movedSinceLastStep || visit.visitor->movedSinceLastStep;
        visit.phase = hasMoved && !IsVisiting(*visit.trigger, *visit.visitor) ? Phase::Exit : Phase::Stay;
    }
    for (Collider* collider : moved) {
        if (!collider) continue;
        collider->movedSinceLastStep = false;
        if (collider->tree) FindVisits(*collider);
    }
    moved.clear();

    // Listeners may change visits through Forget, hence the copy. Exits leave the list first, so
    // that Forget cannot tell them again.
    const std::vector<Visit> news = visits;
    std::erase_if(visits, [](const Visit& visit) { return visit.phase == Phase::Exit; });
    for (const Visit& visit : news) Tell(visit);
}

void ContactTracker::ReportCollisions(const Dynamics& dynamics) {
    std::swap(contacts, earlierContacts);
    contacts.clear();
    dynamics.CollectContacts(contacts);
    for (const SolidContact& contact : contacts) {
        const auto isSamePair = [&](const SolidContact& earlier) {
            return earlier.first == contact.first && earlier.second == contact.second;
        };
        // Both tests are needed: a pair that wakes up is absent from the earlier contacts but has
        // old points, while a pair that stays in touch may have had its points replaced.
        if (!contact.isFresh || std::ranges::any_of(earlierContacts, isSamePair)) continue;
        TellCollision(*contact.first, {*contact.second, contact.point, contact.normal, contact.impulse});
        TellCollision(*contact.second, {*contact.first, contact.point, -contact.normal, contact.impulse});
    }
}

}  // namespace gravlin
