#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin::races {

/// Where the rivals wait between races. A rival that heads for its spot only ever drives where it looks, so a race
/// that ends with the spot behind it would leave it standing in the road: the pits fetch it instead.
class RivalPits : public Component {
public:
    struct Place {
        Ref<SceneObject> rival;
        Ref<SceneObject> spot;
    };
    std::vector<Place> places;
    float fetchAfter = 10;  ///< s after a race ends

private:
    void OnStart() override;
    void LetGo();
    void Fetch();

    RoutineHandle fetching;
};

}  // namespace gravlin::races
