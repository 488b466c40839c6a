#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace gravlin {

struct Material;
struct Mesh;

/// A ribbon that lies flat on the ground where its object has been. Each stretch keeps the width it was laid with
/// and narrows to `endWidth` as it ages.
class TrailRenderer : public Renderer {
public:
    struct ColorKey {
        float age = 0;  ///< 0 at the newest end, 1 at the end of its lifetime
        Color color{1, 1, 1, 1};
    };

    bool emitting = true;
    float lifetime = 5;              ///< s
    float startWidth = 0.2f;         ///< m
    float endWidth = 0;              ///< m
    float minVertexDistance = 0.1f;  ///< m
    std::vector<ColorKey> gradient;  ///< by rising age; white when empty
    std::shared_ptr<Material> material;
    bool receivesShadow = true;

    size_t PointCount() const { return points.size(); }
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    void OnAfterFrame() override;

private:
    struct Point {
        Vec3 position;
        float width;
        double time;  ///< game time, s
        bool joined;  ///< to the point before it
    };

    Color ColorAt(float age) const;
    void BuildRibbon() const;

    std::deque<Point> points;
    bool wasEmitting = false;
    mutable std::shared_ptr<Mesh> ribbon;
};

}  // namespace gravlin
