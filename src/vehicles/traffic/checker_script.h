#pragma once

#include <vector>

#include "vehicles/traffic/stop_script.h"

namespace gravlin {

/// A junction box: holds every one of its stop lines while traffic crosses it.
class CheckerScript : public Component, public ContactListener {
public:
    std::vector<Ref<StopScript>> stopScripts;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetAll(bool stop) const;
};

}  // namespace gravlin
