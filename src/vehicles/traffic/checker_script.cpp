/*
 * Sets or clears the stop flag on a list of stop lines when a traffic car enters or leaves this
 * trigger; StopScript acts on the flag.
 */
#include "vehicles/traffic/checker_script.h"

#include "platform/physics/collider.h"
#include "vehicles/traffic/car_ai_controller.h"

namespace gravlin {

void CheckerScript::OnTriggerEnter(Collider& other) {
    if (other.Object().Get<CarAIController>()) SetAll(true);
}

void CheckerScript::OnTriggerExit(Collider& other) {
    if (other.Object().Get<CarAIController>()) SetAll(false);
}

void CheckerScript::SetAll(bool stop) const {
    for (StopScript* line : stopScripts)
        if (line) line->stop = stop;
}

}  // namespace gravlin
