#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin::DrivingSchool {

/// Tags an untagged car so that the school's volumes know it.
class VehicleTagger : public Component {
public:
    static constexpr const char* playerTag = "Player";

    bool tagParent = true;

    static void TryTag(SceneObject* object) {
        if (object && object->Tag().empty()) object->SetTag(playerTag);
    }

private:
    void OnStart() override {
        TryTag(&Object());
        if (tagParent) TryTag(Object().Parent());
    }
};

}  // namespace gravlin::DrivingSchool
