#pragma once

#include <functional>
#include <memory>

#include "content/kit/surface.h"
#include "platform/render/mesh.h"

namespace gravlin::kit {

/// Models one mesh out of painted shapes:
///
///     mesh.Paint(palette::kRed).At({0, 0.5f, 0}).Box({2, 1, 1}, 0.05f);
///
/// Paint and shading last until they are changed; `At` places only the next shape or group.
class MeshBuilder {
public:
    MeshBuilder& Paint(Color color);
    /// A colour for each vertex, from its place and normal within its own shape.
    MeshBuilder& Paint(std::function<Color(const Vertex&)> colorAt);
    MeshBuilder& Flat() { return Smooth(1); }
    /// Faces that meet at less than this many degrees are shaded as one curve. A new builder is smooth.
    MeshBuilder& Smooth(float creaseAngle = kUsualCrease);
    /// Texture coordinates repeat every so many metres, laid along the nearest axis. At first, every metre.
    MeshBuilder& TextureSize(float metres);

    MeshBuilder& At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3{1});
    MeshBuilder& At(const Mat4& matrix);
    /// Places all that `model` adds as one shape, then restores the paint and the shading.
    MeshBuilder& Group(const std::function<void()>& model);
    /// A group, and its mirror image across x = 0.
    MeshBuilder& BothSides(const std::function<void()>& model);

    /// Centred.
    MeshBuilder& Box(Vec3 size, float bevel = 0);
    /// These two stand on y = 0.
    MeshBuilder& Cylinder(float radius, float height, int sides = 12);
    MeshBuilder& Taper(float bottomRadius, float topRadius, float height, int sides = 12);
    /// Spins (radius, height) points about y. The surface faces outward where the profile climbs, and up where it
    /// runs towards the axis.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12);
    MeshBuilder& Loft(const std::vector<Ring>& rings, LoftStyle style = {});
    /// An (x, y) outline, concave or not, made `depth` thick about z = 0.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float depth);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// Narrows from one end to the other.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides);
    /// A centred ball, dented by up to `roughness` of its radii. `sides` go round its equator.
    MeshBuilder& Blob(Vec3 radii, float roughness = 0, int seed = 0, int sides = 8);
    /// One face, clockwise as seen from its front, from its bottom left; a texture covers it once.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A centred (x, z) rectangle that faces up.
    MeshBuilder& Floor(Vec2 size);
    MeshBuilder& Add(const Surface& surface);

    bool IsEmpty() const { return mesh.indices.empty(); }
    /// Equal vertices are merged.
    std::shared_ptr<Mesh> Build() const;

private:
    static constexpr float kUsualCrease = 42;  ///< degrees: rounds a nine-sided post and keeps a bevel crisp

    struct Brush {
        Mat4 space{1};
        std::function<Color(const Vertex&)> colorAt = [](const Vertex&) { return kWhite; };
        float creaseAngle = kUsualCrease;
        float textureSize = 1;
    };

    Mat4 TakePlacement();

    Brush brush;
    Mat4 placement{1};
    Mesh mesh;
};

}  // namespace gravlin::kit

namespace gravlin {
using kit::MeshBuilder;
}
