/*
 * Bakes triangles into a navigation mesh with Recast and answers point and path queries on it with
 * Detour. Bake samples the ground into a height grid, cuts that into regions, outlines and
 * polygons, and packs them into a single tile. Areas are shifted up by one for Recast and back
 * down once the polygons exist, when each polygon also gets the flag bit that query masks are
 * matched against. Area names sit in one global table, shared by all meshes.
 */
#include "platform/navigation/navigation_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/core/global.h"
#include "platform/core/log.h"

namespace gravlin {
namespace {

constexpr int kMaxAreas = 16;  // a polygon's flags have sixteen bits
// This is also Detour's own limit; dtCreateNavMeshData refuses polygons with more.
constexpr int kVerticesPerPolygon = 6;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 512;

struct AreaNames {
    // A name's position is its area index, so entries must not be moved or erased.
    std::vector<std::string> names = {"Walkable", "Not Walkable", "Jump"};
};

// Recast's objects must go back through their own free functions. Taking the function as a
// template argument keeps the deleter empty, so the pointers stay the size of plain ones.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Recast keeps area 0 for what is not walkable, so each area is stored one higher.
unsigned char RecastArea(uint8_t area) {
    // Area 0 becomes 1 and 15 becomes 16; anything higher, such as 200, is held to 15 and also
    // becomes 16.
    return static_cast<unsigned char>(std::min<int>(area, kMaxAreas - 1) + 1);
}

dtQueryFilter FilterFor(NavigationMesh::AreaMask mask) {
    dtQueryFilter filter;
    // A polygon passes when its flag is in the mask: 4 admits area 2 alone, kAllAreas becomes
    // 0xffff, and 0 admits nothing. No area costs are set, so Detour's default of 1 leaves
    // distance as the sole measure of a path.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(mask) & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// Checks the structure as well as the numbers: indices in range, whole triangles, and one area for
// each. Recast indexes the arrays without such checks. One NaN or infinite coordinate is enough to
// make the sum not finite.
bool IsFinite(const NavigationMesh::Source& source) {
    return std::ranges::all_of(source.vertices, [](Vec3 v) { return std::isfinite(v.x + v.y + v.z); }) &&
           std::ranges::all_of(source.indices, [&](uint32_t i) { return i < source.vertices.size(); }) &&
           source.indices.size() % 3 == 0 && source.areas.size() == source.indices.size() / 3;
}

}  // namespace

struct NavigationMesh::Detour {
    struct FreeMesh {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };
    std::unique_ptr<dtNavMesh, FreeMesh> mesh{dtAllocNavMesh()};
    // Declared after the mesh so that it is destroyed first, since it keeps a raw pointer to the
    // mesh. It also holds the working memory of a search, so even const queries on one mesh must
    // not run at the same time.
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query{dtAllocNavMeshQuery()};
    int polygons = 0;
};

NavigationMesh::NavigationMesh(std::unique_ptr<Detour> detour) : detour(std::move(detour)) {}
// Defined here because destroying the pointer needs the complete Detour type, which the header
// just declares.
NavigationMesh::~NavigationMesh() = default;

int NavigationMesh::AreaIndex(std::string_view name) {
    const auto& names = Global<AreaNames>().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void NavigationMesh::NameArea(int index, std::string name) {
    if (index < 0 || index >= kMaxAreas) return Log::Error("[Navigation] no area {} for \"{}\"", index, name);
    auto& names = Global<AreaNames>().names;
    for (std::string& given : names)
        if (given == name) given.clear();
    if (names.size() <= static_cast<size_t>(index)) names.resize(index + 1);
    names[index] = std::move(name);
}

std::unique_ptr<NavigationMesh> NavigationMesh::Bake(const Source& source, const Settings& settings) {
    if (source.indices.empty() || !IsFinite(source)) {
        Log::Error("[Navigation] the ground to bake is empty or damaged");
        return nullptr;
    }
    // False turns off Recast's own logging and timers; the stage names logged below are the
    // report.
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Height and radius round up and climb rounds down, so the grid is no more lenient than the
    // metres asked for. The defaults give 10 cells of height, 2 of climb and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(24 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Counted in cells: at the default 0.6 m, regions under 64 cells (about 23 square metres) may
    // be dropped, and those under 400 (144 square metres) are merged into neighbours where
    // possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;

    // The check above found at least one index, all in range, so a first vertex exists. Recast
    // reads the vertices as a flat run of floats, which relies on Vec3 being three packed floats.
    const auto* vertices = &source.vertices.front().x;
    const int vertexCount = static_cast<int>(source.vertices.size());
    const int triangleCount = static_cast<int>(source.areas.size());
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // Flat ground has bounds of no height, so the box is given room below and an agent's height
    // above.
    config.bmin[1] -= 1;
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    std::vector<int> triangles(source.indices.begin(), source.indices.end());
    std::vector<unsigned char> areas;
    for (const uint8_t area : source.areas) areas.push_back(RecastArea(area));

    const auto failed = [](const char* stage) {
        Log::Error("[Navigation] baking failed at {}", stage);
        return nullptr;
    };
    Heightfield solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return failed("rasterising");
    // The order matters: this filter can make spans walkable again, so it must run before the
    // ledge filter, whose work it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    // Eroding by the agent's radius before the regions are built keeps every polygon clear of
    // walls and drops, so paths can treat the agent as a point. The regions in turn need the
    // distance field.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return failed("regions");
    solid.reset();

    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail))
        return failed("polygons");
    // Recast can succeed and still leave nothing to walk on, for instance when the erosion removes
    // all of a narrow strip.
    if (polygons->npolys == 0) return failed("polygons: there are none");

    // Undoes the shift of RecastArea and sets the bit that FilterFor tests: source area 2 arrives
    // as 3, returns to 2 and gets flag 4. Area 15 takes the top bit, 32768. Without flags no query
    // would accept a polygon.
    for (int i = 0; i < polygons->npolys; ++i) {
        const int area = polygons->areas[i] == RC_NULL_AREA ? 0 : polygons->areas[i] - 1;
        polygons->areas[i] = static_cast<unsigned char>(area);
        polygons->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets nearest-polygon searches skip most of the tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return failed("tile data");
    auto detour = std::make_unique<Detour>();
    // DT_TILE_FREE_DATA hands the buffer to the mesh, but just on success; after a failure it is
    // still ours to free.
    if (dtStatusFailed(detour->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return failed("mesh");
    }
    // The number is the size of the node pool, which bounds how far a path search can spread.
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), 4096))) return failed("query");
    detour->polygons = polygons->npolys;
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<NavigationMesh>(new NavigationMesh(std::move(detour)));
}

int NavigationMesh::PolygonCount() const {
    return detour->polygons;
}

// A point on the mesh within the near box is nearer than any outside it, and the near box holds few polygons: most
// queries are answered there.
std::optional<Vec3> NavigationMesh::NearestPoint(Vec3 point, float maxDistance, AreaMask mask) const {
    constexpr float kNear = 4;  // m
    if (!std::isfinite(point.x + point.y + point.z + maxDistance)) return std::nullopt;
    const dtQueryFilter filter = FilterFor(mask);
    for (const float reach : {std::min(kNear, maxDistance), maxDistance}) {
        const float extents[3] = {reach, reach, reach};
        dtPolyRef polygon = 0;
        Vec3 nearest;
        // Detour reports success with polygon 0 when the box is empty. The box also reaches beyond
        // the sphere at its corners: a hit 3.9 m off along both x and z is 5.5 m away, so the near
        // pass rejects it, as something just outside the box could be nearer.
        if (dtStatusSucceed(detour->query->findNearestPoly(&point.x, extents, &filter, &polygon, &nearest.x)) &&
            polygon != 0 && Distance(nearest, point) <= reach)
            return nearest;
    }
    return std::nullopt;
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to, AreaMask mask) const {
    const dtQueryFilter filter = FilterFor(mask);
    // Small, because both ends should already lie on the mesh; this mainly absorbs rounding and
    // finds the polygon beneath each.
    constexpr float kOnMesh[3] = {0.5f, 2, 0.5f};  // m either way
    dtPolyRef start = 0, end = 0;
    Vec3 startPoint, endPoint;
    dtNavMeshQuery& query = *detour->query;
    if (dtStatusFailed(query.findNearestPoly(&from.x, kOnMesh, &filter, &start, &startPoint.x)) || start == 0 ||
        dtStatusFailed(query.findNearestPoly(&to.x, kOnMesh, &filter, &end, &endPoint.x)) || end == 0)
        return {};

    std::vector<dtPolyRef> corridor(kMaxPathPolygons);
    int corridorLength = 0;
    // This finds the polygons to cross, not the points; findStraightPath then pulls a line taut
    // through them and yields the corners.
    const dtStatus found = query.findPath(start, end, &startPoint.x, &endPoint.x, &filter, corridor.data(),
                                          &corridorLength, kMaxPathPolygons);
    // A partial path ends short of the goal: that is no path.
    if (dtStatusFailed(found) || dtStatusDetail(found, DT_PARTIAL_RESULT) || corridorLength == 0) return {};

    std::vector<Vec3> corners(kMaxCorners);
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&startPoint.x, &endPoint.x, corridor.data(), corridorLength,
                                              &corners.front().x, nullptr, nullptr, &cornerCount, kMaxCorners)))
        return {};
    // Cuts the buffer down to the corners that were written.
    corners.resize(cornerCount);
    return corners;
}

}  // namespace gravlin
