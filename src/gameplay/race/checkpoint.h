#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class RaceEvent;

/// A gate of a checkpoint race: a trigger volume that counts when the player crosses it in order.
class Checkpoint : public Component, public ContactListener {
public:
    int checkpointID = 0;  ///< its place in the event's list
    bool isActive = false;
    Ref<RaceEvent> parentRaceEvent;  ///< the nearest above it when not set

    /// The next in the course after the last one reached.
    bool VerifyCehckpointOrder() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// On the checkpoint that ends a lap, after its `Checkpoint`: the gate's checkpoint is told of a crossing first, and
/// the lap counts once it is reached.
class FinishLine : public Component, public ContactListener {
public:
    int lapNumber = 1;  ///< for the messages
    bool isActive = false;
    Ref<RaceEvent> parentRaceEvent;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gravlin
