#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace gravlin {

/// The ground that drivers may cross, made of named areas, with the shortest paths over it. Areas are numbered 0 to
/// 15; a mask has one bit for each area that a query may use.
class NavigationMesh {
public:
    using AreaMask = int32_t;
    static constexpr AreaMask kAllAreas = -1;

    /// Triangles to walk on, each with its area.
    struct Source {
        std::vector<Vec3> vertices;
        std::vector<uint32_t> indices;  ///< three a triangle
        std::vector<uint8_t> areas;     ///< one a triangle
    };

    struct Settings {
        float cellSize = 0.6f;     ///< m across one cell of the grid the ground is sampled on
        float cellHeight = 0.2f;   ///< m
        float agentRadius = 1.2f;  ///< m kept clear of every edge
        float agentHeight = 2;     ///< m
        float maxClimb = 0.4f;     ///< m
        float maxSlope = 35;       ///< degrees
    };

    /// None, and a line in the log, when the triangles make no ground or are not all finite.
    static std::unique_ptr<NavigationMesh> Bake(const Source& source, const Settings& settings);
    ~NavigationMesh();

    /// The index of a named area, -1 for a name that no area has. "Walkable" is area 0.
    static int AreaIndex(std::string_view name);
    /// Names an area for `AreaIndex`; a name already given moves to the new index.
    static void NameArea(int index, std::string name);

    /// The nearest point of the areas in `mask` within `maxDistance` metres, in every direction.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance, AreaMask mask) const;
    /// The corners of the shortest path over the areas in `mask`, from `from` to `to` and both included. Both must
    /// lie on the mesh, as `NearestPoint` gives them. Empty when there is no such path.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, AreaMask mask) const;

    int PolygonCount() const;

private:
    struct Detour;
    explicit NavigationMesh(std::unique_ptr<Detour> detour);

    std::unique_ptr<Detour> detour;
};

}  // namespace gravlin
