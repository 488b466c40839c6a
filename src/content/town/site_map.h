#pragma once

#include <vector>

#include "content/town/street_plan.h"

namespace gravlin::town {

/// Which ground inside the town's wall is taken, to the nearest metre.
class SiteMap {
public:
    /// A rectangle on the ground, centred on its pose.
    struct Site {
        Pose pose;
        Vec2 size;
    };

    SiteMap();

    void Claim(const Site& site);
    void Claim(const Bounds& box) { Claim({{box.Centre()}, {box.Size().x, box.Size().z}}); }
    /// The tarmac, and `verge` metres beside it.
    void Claim(const Street& street, float verge);
    /// Claims it only when all of it is free.
    bool TryClaim(const Site& site);

private:
    /// Cell indices, with -1 for what lies outside the wall.
    std::vector<int> CellsOf(const Site& site) const;

    std::vector<bool> taken;
};

}  // namespace gravlin::town
