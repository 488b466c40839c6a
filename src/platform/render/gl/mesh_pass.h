#pragma once

#include <compare>
#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/view.h"
#include "platform/render/graphics.h"

namespace gravlin::gl {

/// Draws batches of meshes, each with the leanest variant of its shader that gives the right picture.
class MeshPass {
public:
    enum class Purpose { Shadow, Picture };

    void Draw(std::span<const DrawList::Batch> batches, Purpose purpose, const View& view, Graphics::Statistics& stats);

private:
    struct Variant {
        std::string shader;
        unsigned features = 0;
        int lamps = 0;
        int shadowTaps = 0;

        auto operator<=>(const Variant&) const = default;
        std::string Defines() const;
    };

    struct SurfaceProgram : Program {
        explicit SurfaceProgram(const Variant& variant);

        GLint baseColor, tiling, placement, finish, emission, lamps;
        std::vector<Uniform> properties;
    };

    struct DeviceInstance {
        Vec4 rows[3];
        Color tint;
        Vec4 shapeWeights;
    };

    void SendInstances(std::span<const DrawList::Batch> batches);
    void PointAtInstances(size_t first, bool withShapes) const;
    bool UseMaterial(const DrawList::Batch& batch, Purpose purpose, const View& view);
    /// Packs the lamps that reach the box, and returns the size of the variant that holds them.
    int PackLamps(const View& view, const Bounds& bounds);

    std::map<Variant, SurfaceProgram> programs;
    Buffer instanceBuffer;
    std::vector<DeviceInstance> instances;
    std::vector<Vec4> packedLamps;
};

}  // namespace gravlin::gl
