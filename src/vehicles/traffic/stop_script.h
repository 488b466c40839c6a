#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace gravlin {

/// A stop line: holds the traffic inside it while `stop` is set, and counts it.
class StopScript : public Component, public ContactListener {
public:
    bool stop = true;
    int priority = 0;  ///< traffic cars inside during the latest physics step

private:
    void OnPhysicsStep() override { priority = 0; }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gravlin
