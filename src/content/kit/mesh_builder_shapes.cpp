/*
 * Builds the standard shapes in their own space. Most are described as a stack of rings with
 * equally many points, which LoftSurface turns into triangles; Add then places and paints them.
 * The brush's crease angle decides which edges look round, though some shapes override it.
 */
#include "content/kit/mesh_builder.h"
#include "platform/core/random.h"

namespace gravlin::kit {
namespace {

Ring Level(const std::vector<Vec2>& outline, float y) {
    Ring ring;
    for (const Vec2& point : outline) ring.push_back({point.x, y, point.y});
    return ring;
}

/// How far the middle of a profile's surface lies on the side that it faces.
float Outwardness(const std::vector<Vec2>& profile) {
    float middle = 0;
    for (const Vec2& point : profile) middle += point.y / profile.size();
    float volume = 0;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 step = profile[i] - profile[i - 1], at = (profile[i] + profile[i - 1]) * 0.5f;
        // Each step is weighted by its distance from the axis. Climbing from (1, 0) to (1, 2)
        // gives 1 * (1 * 2 - 0) = 2, which is outward; the same way down gives -2, and a flat disc
        // gives 0.
        volume += at.x * (at.x * step.y - (at.y - middle) * step.x);
    }
    return volume;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) {
    const Vec2 plan{size.x, size.z};
    const float top = size.y / 2;
    const std::vector<Vec2> outline = Rectangle({}, plan);
    // A crease angle of 1 keeps the edges of a plain box sharp even when the brush is smooth.
    if (bevel <= 0) return Add(LoftSurface({Level(outline, -top), Level(outline, top)}, 1));

    // The limit leaves a tenth of the thinnest side flat: for sides of 2, 1 and 0.1, a bevel of
    // 0.05 becomes 0.045.
    bevel = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    const std::vector<Vec2> waist = RoundCorners(outline, bevel, 1);
    std::vector<Vec2> face;
    // Each corner goes in twice, to match the two points that a cut corner has in the waist.
    for (const Vec2& corner : Rectangle({}, plan - 2 * bevel)) face.insert(face.end(), 2, corner);
    return Loft({Level(face, -top), Level(waist, bevel - top), Level(waist, top - bevel), Level(face, top)});
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides) {
    return Taper(radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, int sides) {
    return Loft({Level(Ellipse({}, Vec2{bottomRadius}, sides), 0), Level(Ellipse({}, Vec2{topRadius}, sides), height)});
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Level(Ellipse({}, Vec2{point.x}, sides), point.y));
    Surface surface = LoftSurface(rings, brush.creaseAngle, {.capped = false, .inward = Outwardness(profile) < 0});

    // A flat disc has no outside to go by.
    const bool isFlat = std::ranges::all_of(profile, [&](Vec2 point) { return point.y == profile.front().y; });
    // A disc whose profile runs towards the axis must face up, and otherwise down. One that came
    // out the other way has its winding and normals flipped together; surfaces that aren't flat
    // leave the loop at once.
    for (Triangle& triangle : surface) {
        if (!isFlat || (triangle[0].normal.y > 0) == (profile.front().x > profile.back().x)) break;
        std::swap(triangle[1], triangle[2]);
        for (Vertex& vertex : triangle) vertex.normal = -vertex.normal;
    }
    return Add(surface);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, LoftStyle style) {
    return Add(LoftSurface(rings, brush.creaseAngle, style));
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float depth) {
    // The sides and both caps rely on one direction round the outline, so it is settled before the
    // rings are made.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    Ring back, front;
    for (const Vec2& point : outline) {
        back.push_back({point, -depth / 2});
        front.push_back({point, depth / 2});
    }
    Surface surface = LoftSurface({back, front}, brush.creaseAngle, {.capped = false});
    for (const auto& [a, b, c] : Triangulate(outline)) {
        surface.push_back({{{front[a], kForward}, {front[b], kForward}, {front[c], kForward}}});
        surface.push_back({{{back[a], -kForward}, {back[c], -kForward}, {back[b], -kForward}}});
    }
    return Add(surface);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Tube(path, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    constexpr float kRoundCrease = 75;
    std::vector<Ring> rings;
    Quat frame;
    for (size_t i = 0; i < path.size(); ++i) {
        // Each ring inside the path faces along the mean of the two directions, which mitres the
        // bend. At the ends the indices are held within the path.
        const Vec3 arriving = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 leaving = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // Turning the last ring by the least angle keeps the tube from twisting.
        frame = RotationBetween(frame * kForward, Normalized(arriving + leaving)) * frame;
        // The radius changes by point, not by length: on a path of 3 points from 0.2 to 0.07, the
        // middle one gets 0.135.
        const float radius = Lerp(startRadius, endRadius, Progress(0, path.size() - 1.0f, i));
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : Ellipse({}, Vec2{radius}, sides)) ring.push_back(path[i] + frame * Vec3{point, 0});
    }
    // Six sides meet at 60 degrees, which the usual 42 would show as facets and 75 rounds off. A
    // lower angle, such as the one Flat sets, is kept.
    return Add(LoftSurface(rings, brush.creaseAngle < kUsualCrease ? brush.creaseAngle : kRoundCrease));
}

MeshBuilder& MeshBuilder::Blob(Vec3 radii, float roughness, int seed, int sides) {
    Random random(seed);
    const int bands = std::max(3, (sides + 1) / 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = kPi * band / bands;
        const bool isPole = band == 0 || band == bands;
        // Each band turns half a side further than the last, which staggers the points of
        // neighbouring rings.
        const Quat stagger = Yaw(180.0f * band / sides);
        Ring ring = Level(Ellipse({}, Vec2{isPole ? 0 : std::sin(latitude)}, sides), -std::cos(latitude));
        // The points of a pole coincide, so they share one factor, 0.92 for a roughness of 0.16;
        // separate dents would pull them apart.
        for (Vec3& point : ring)
            point = stagger * point * radii * (isPole ? 1 - roughness / 2 : 1 + roughness * random.Range(-1, 1));
        rings.push_back(std::move(ring));
    }
    return Add(LoftSurface(rings, brush.creaseAngle < kUsualCrease ? brush.creaseAngle : 90));
}

MeshBuilder& MeshBuilder::Floor(Vec2 size) {
    const Ring corners = Level(Rectangle({}, size), 0);
    const Vertex a{corners[0], kUp}, b{corners[3], kUp}, c{corners[2], kUp}, d{corners[1], kUp};
    return Add({{a, b, c}, {a, c, d}});
}

}  // namespace gravlin::kit
