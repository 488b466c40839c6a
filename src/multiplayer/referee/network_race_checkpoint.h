#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace gravlin::TavrimoIntegration::Network {

/// A box across an online track that tells the referee of each car that drives through it.
class NetworkRaceCheckpoint : public Component, public ContactListener {
public:
    int checkpointIndex = 0;
    bool isFinishLine = false;       ///< may be reached from any checkpoint, unless one is required
    int lapNumber = 1;               ///< only for the log
    int requiredPreviousIndex = -1;  ///< below 0: none

    int CheckpointIndex() const { return checkpointIndex; }
    bool IsFinishLine() const { return isFinishLine; }
    int LapNumber() const { return lapNumber; }
    bool Triggered() const { return !inside.empty(); }

    bool ValidateSequence(int lastReachedIndex, int targetIndex) const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Report(const SceneObject& car) const;

    std::vector<Ref<Collider>> inside;
};

}  // namespace gravlin::TavrimoIntegration::Network
