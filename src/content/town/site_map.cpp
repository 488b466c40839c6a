/*
 * Turns rotated rectangles into cells of a one-metre grid spanning the plan's two corners, with
 * one flag for each cell. CellsOf does the geometry for both kinds of claim: Claim passes over
 * cells outside the grid, while TryClaim counts them as taken. A street is claimed as a chain of
 * rectangles, and a claim is never given back.
 */
#include "content/town/site_map.h"

namespace gravlin::town {
namespace {

constexpr int kColumns = StreetPlan::kNorthEast.x - StreetPlan::kSouthWest.x;
constexpr int kRows = StreetPlan::kNorthEast.y - StreetPlan::kSouthWest.y;

}  // namespace

SiteMap::SiteMap() : taken(kColumns * kRows) {}

// The turned rectangle's bounding box limits the search, and a cell counts when its centre lies
// within half the size along the site's own axes. An unturned 2 m square at the origin tries x
// from -1 to 1 and keeps -1 and 0, whose centres are 0.5 m off, but not 1, at 1.5 m.
std::vector<int> SiteMap::CellsOf(const Site& site) const {
    const Vec3 half{site.size.x / 2, 0, site.size.y / 2};
    const Bounds box = Bounds{-half, half}.Transformed(ComposeMatrix(site.pose.position, site.pose.rotation));
    const Vec3 right = site.pose.rotation * kRight, forward = site.pose.rotation * kForward;
    std::vector<int> cells;
    for (int z = FloorToInt(box.min.z); z <= box.max.z; ++z) {
        for (int x = FloorToInt(box.min.x); x <= box.max.x; ++x) {
            const Vec3 offset = Vec3{x + 0.5f, 0, z + 0.5f} - site.pose.position;
            if (std::abs(Dot(offset, right)) > half.x || std::abs(Dot(offset, forward)) > half.z) continue;
            // Both axes are checked before the index is formed, or column 760 would land in the
            // next row. The cell at x = -1, z = -1 has column 329 and row 289, which gives 289 *
            // 760 + 329 = 219969.
            const int column = x - StreetPlan::kSouthWest.x, row = z - StreetPlan::kSouthWest.y;
            cells.push_back(column >= 0 && column < kColumns && row >= 0 && row < kRows ? row * kColumns + column : -1);
        }
    }
    return cells;
}

void SiteMap::Claim(const Site& site) {
    for (const int cell : CellsOf(site))
        if (cell >= 0) taken[cell] = true;
}

void SiteMap::Claim(const Street& street, float verge) {
    constexpr float kStep = 5;  // m; the pieces overlap, so that bends leave no gaps
    // The bound goes one step past the length: on a street of 14.9 m the last piece would
    // otherwise be centred at 10 m and end at 13.75 m.
    for (float distance = 0; distance < street.length + kStep; distance += kStep)
        Claim({street.At(distance), {street.width + 2 * verge, 1.5f * kStep}});
}

bool SiteMap::TryClaim(const Site& site) {
    // All cells are tested before the first is set, so a refused site leaves the grid unchanged.
    if (std::ranges::any_of(CellsOf(site), [&](int cell) { return cell < 0 || taken[cell]; })) return false;
    Claim(site);
    return true;
}

}  // namespace gravlin::town
