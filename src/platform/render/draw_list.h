#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/frustum.h"

namespace gravlin {

struct Material;
struct Mesh;

/// What may differ between things that are drawn in one batch.
struct Instance {
    Mat4 matrix{1};
    Color tint{1, 1, 1, 1};
    Vec4 shapeWeights{0};

    bool IsMirrored() const { return glm::determinant(glm::mat3(matrix)) < 0; }
};

/// One soft disc of smoke, facing the camera.
struct Puff {
    Vec3 position{0};
    float radius = 1;  ///< m
    float angle = 0;   ///< radians
    Color color{1, 1, 1, 1};
    float thinning = 0;  ///< 0 whole, 1 eaten away to wisps
    float floor = 0;     ///< world height at which it has faded out
};

/// What one view has to draw: culled, then grouped by mesh and material and put in drawing order.
class DrawList {
public:
    /// A ball that the eye must always see into.
    struct Subject {
        Vec3 centre{0};
        float radius = 0;  ///< m
    };

    struct View {
        Vec3 eye{0};
        Frustum frustum{};
        std::optional<Frustum> shadowFrustum{};
        float smallestSize = 0;            ///< a thing whose size over its distance is less than this is not drawn
        float detailDistance = 1;          ///< scales every renderer's maxDistance and farDistance
        std::optional<Subject> subject{};  ///< smoke that stands in front of it thins out
    };

    struct Sight {
        bool seen = false;
        bool casts = false;
        bool receives = true;
        float distance = 0;  ///< m from the eye to the nearest point
        Bounds bounds{};

        explicit operator bool() const { return seen || casts; }
    };

    struct Item {
        const Mesh* mesh;
        size_t subMesh;
        const Material* material;
        Sight sight;
        Instance instance;
    };

    /// Items that one instanced call draws.
    struct Batch {
        std::span<const Item* const> items;
        Bounds bounds;
    };

    void Begin(const View& newView);
    float DetailDistance() const { return view.detailDistance; }
    Sight Look(const Bounds& bounds, bool castsShadow, bool receivesShadow) const;
    void Add(const Item& item);
    void Add(const Puff& puff);
    /// Builds the batches, thins the smoke in front of the subject and sorts the puffs from far to near.
    void Finish();

    const std::vector<Batch>& Casters() const { return casters.batches; }
    /// Near before far and upper ground before lower, so that hidden pixels are never shaded.
    const std::vector<Batch>& Solid() const { return solid.batches; }
    /// Decals by layer, then the rest from far to near.
    const std::vector<Batch>& Blended() const { return blended.batches; }
    const std::vector<Puff>& Puffs() const { return puffs; }

private:
    struct Pass {
        std::vector<const Item*> order;
        std::vector<Batch> batches;

        void GroupNeighbours();
    };

    void ClearSightOfSubject();

    View view;
    std::vector<Item> items;
    std::vector<Puff> puffs;
    Pass casters, solid, blended;
};

}  // namespace gravlin
