#pragma once

#include "platform/net/replication/net_component.h"
#include "platform/net/replication/net_object.h"
#include "platform/scene/scene.h"

namespace gravlin {

/// The smallest network object with something of each kind: a server's variable, an owner's, and a call.
class Kart : public NetComponent {
public:
    Replicated<int> laps{*this};
    Replicated<float> horn{*this, 0, {.writer = Writer::Owner, .delivery = Delivery::Latest}};
    ServerCall<int> AddLaps{*this, &Kart::HandleAddLaps};
    int lapsAtSpawn = -1;

private:
    void OnSpawn() override { lapsAtSpawn = laps.Get(); }
    void HandleAddLaps(int count) { laps.Set(laps.Get() + count); }
};

inline const ObjectTemplate kKart{"Kart", [](SceneObject& object) {
                                      object.Add<NetObject>();
                                      object.Add<Kart>();
                                  }};

}  // namespace gravlin
