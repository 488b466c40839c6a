/*
 * Stops or releases traffic cars inside a trigger. Stay contacts count the cars from zero in each
 * physics step, and IntersectionScript reads that count to lengthen a green.
 */
#include "vehicles/traffic/stop_script.h"

#include "platform/physics/collider.h"
#include "vehicles/traffic/car_ai_controller.h"

namespace gravlin {

void StopScript::OnTriggerStay(Collider& other) {
    CarAIController* car = other.Object().Get<CarAIController>();
    if (!car) return;
    ++priority;
    // Such a car is still counted, but its speed is left alone.
    if (car->objectDetected) return;
    car->SetSpeed(stop ? 0 : car->speedLimit);
    car->CheckPointSearch = !stop;
}

void StopScript::OnTriggerExit(Collider& other) {
    CarAIController* car = other.Object().Get<CarAIController>();
    if (!car) return;
    car->SetSpeed(car->speedLimit);
    car->CheckPointSearch = true;
}

}  // namespace gravlin
