#pragma once

#include "platform/scene/component.h"

namespace gravlin {
class Camera;
struct Mesh;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// Turns its object's quad towards a camera after each frame.
class MorvendaBillboard : public Component {
public:
    /// A unit square in the x-y plane that faces along -z.
    static std::shared_ptr<Mesh> CreateBillboardQuad();

    /// Without one it faces the main camera.
    void SetCamera(Ref<Camera> camera) { targetCamera = camera; }

private:
    void OnAfterFrame() override;

    Ref<Camera> targetCamera;
};

}  // namespace gravlin::Morvenda::RoadBuilder
