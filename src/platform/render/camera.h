#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/frustum.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class RenderTexture;

/// A share of the screen, 0 to 1 from its bottom left corner.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;

    bool operator==(const Viewport&) const = default;
};

/// Draws the scene as seen along its object's forward axis.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;     ///< degrees, top to bottom
    float nearClip = 0.3f;      ///< m
    float farClip = 1500;       ///< m
    float depth = 0;            ///< a camera with a higher one draws over those below it
    float subjectDistance = 0;  ///< m to what a long lens is trained on, which gets the shadows; 0: the foreground
    Viewport viewport;
    LayerMask cullingMask = kAllLayers;
    std::optional<Color> background;        ///< in place of the sky
    std::shared_ptr<RenderTexture> target;  ///< in place of the screen
    /// Smoke thins where it stands between the camera and this object's meshes, so that they are never lost in it.
    Ref<SceneObject> keepInSight;

    /// The first enabled camera tagged kMainTag, or null.
    static Camera* Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> Active();

    float Aspect() const;
    Mat4 ProjectionMatrix() const;
    Frustum ViewFrustum() const;

    /// Screen positions are pixels from the top left, like the mouse's.
    bool Covers(Vec2 screenPosition) const;
    Ray ScreenRay(Vec2 screenPosition) const;
    /// z is the distance in front of the camera: negative for a point behind it.
    Vec3 WorldToScreen(Vec3 point) const;

private:
    Vec2 TargetSize() const;
    /// -1 to 1 across the viewport, y up.
    Vec2 ToViewport(Vec2 screenPosition) const;
};

}  // namespace gravlin
