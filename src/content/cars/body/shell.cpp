/*
 * Works out the right half of one shell and the outlines of its windows. Places are given by z and
 * a level, 0 on the bottom line and 1 on the top. Contour walks the half outline at one level, and
 * Skin stacks such rings from the underside to the roof. The windows are read off the same
 * contours, so they follow the shell's lean and corners. The constructor settles the edge level
 * and the step count that these methods share.
 */
#include "content/cars/body/shell.h"

namespace gravlin {
namespace {

constexpr int kBowSteps = 3;
constexpr int kCornerSteps = 3;
constexpr int kEndPoints = kBowSteps + kCornerSteps + 1;  ///< of a contour, from the centre line round to the side
constexpr float kSideStep = 0.24f;                        ///< m
constexpr int kMostSideSteps = 22;
constexpr float kLedgeFoot = 0.7f, kLedgeTop = 0.76f;  ///< shares of the height below the edge
constexpr float kHaunchReach = 0.55f;                  ///< m along the car
constexpr float kCreaseAngle = 38;

// Expects at least one point, ordered from front to rear. Behind the last point its height holds,
// so a single point gives a level line.
float OnLine(const std::vector<Vec2>& line, float z) {
    for (size_t i = 1; i < line.size(); ++i)
        if (z >= line[i].x) return Lerp(line[i - 1].y, line[i].y, Progress(line[i - 1].x, line[i].x, z));
    return line.back().y;
}

/// With the kinks taken out, as a sheet of metal would have it.
float OnSoftLine(const std::vector<Vec2>& line, float z) {
    // Averaging also lowers peaks: one of 0.9 that falls to 0.8 within 10 cm on both sides comes
    // out at 0.83.
    constexpr float kReach = 0.1f;
    return (OnLine(line, z - kReach) + OnLine(line, z) + OnLine(line, z + kReach)) / 3;
}

/// The parabola through a face's insets at its bottom, middle and top.
float InsetAt(Vec3 insets, float level) {
    // The weights add up to 1, and at level 0.5 the middle inset counts alone. The curve can
    // overshoot: insets of 0, 0 and 0.08 give -0.01 at level 0.25, a slight bulge.
    return Dot(insets, {(1 - level) * (1 - 2 * level), 4 * level * (1 - level), level * (2 * level - 1)});
}

float Square(float value) {
    return value * value;
}

/// (x, depth behind the tip) from the centre line across an end and round its corner.
std::vector<Vec2> EndInPlan(float halfWidth, float radius, float bow) {
    radius = Clamp(radius, 0.01f, halfWidth * 0.9f);
    const float flat = halfWidth - radius;
    std::vector<Vec2> points;
    for (int i = 0; i < kBowSteps; ++i) points.push_back({flat * i / kBowSteps, 0});
    for (int i = 0; i <= kCornerSteps; ++i) {
        const float angle = kPi / 2 * i / kCornerSteps;
        points.push_back({flat + radius * std::sin(angle), radius * (1 - std::cos(angle))});
    }
    // The bow is full at the side, so the last point lies radius + bow behind the tip. Contour
    // starts the straight side at that depth.
    for (Vec2& point : points) point.y += std::max(bow, 0.005f) * Square(point.x / halfWidth);
    return points;
}

}  // namespace

Shell::Shell(const ShellDesign& design, float wheelbase) : design(design), wheelbase(wheelbase) {
    const float middle = (design.front + design.rear) / 2;
    meanHeight = std::max(TopAt(middle) - BottomAt(middle), 0.01f);
    // The level where the rounding of the top begins: an edge of 0.04 on a height of 0.5 gives
    // 0.92. The lower limit keeps a thin shell from being nearly all edge.
    edgeLevel = std::max(1 - design.edge / meanHeight, 0.4f);
    sideSteps = std::clamp(RoundToInt((design.front - design.rear) / kSideStep), 1, kMostSideSteps);
}

float Shell::BottomAt(float z) const {
    return OnSoftLine(design.bottom, z);
}

float Shell::TopAt(float z) const {
    return OnSoftLine(design.top, z);
}

float Shell::HeightAt(float z, float level) const {
    return Lerp(BottomAt(z), TopAt(z), level);
}

float Shell::SideAt(float z, float level) const {
    const float along = 2 * Progress(design.rear, design.front, z) - 1;
    // Cubing keeps the taper near the ends: halfway from the middle to an end, only an eighth of
    // it applies.
    const float taper = (along > 0 ? design.taper.x : design.taper.y) * std::abs(along * along * along);
    // The width is full at the axles and drawn in elsewhere, by 63% of the haunch at 0.55 m from
    // an axle.
    const float haunch = design.haunch * (1 - std::exp(-Square((std::abs(z) - wheelbase / 2) / kHaunchReach)));
    const float ledge = design.ledge * Progress(kLedgeFoot, kLedgeTop, level / edgeLevel);
    return design.width / 2 - InsetAt(design.flank, level) - taper - haunch - ledge;
}

float Shell::HalfWidthAt(Vec2 place) const {
    return SideAt(place.x, Progress(BottomAt(place.x), TopAt(place.x), place.y));
}

kit::Ring Shell::Contour(float level, float inset) const {
    const float front = design.front - InsetAt(design.nose, level) - inset;
    const float rear = design.rear + InsetAt(design.tail, level) + inset;
    // The radii shrink with the inset, so an inner ring keeps an even distance from the outer one.
    const float frontCorner = std::max(design.corners.x - inset, 0.01f);
    const float rearCorner = std::max(design.corners.y - inset, 0.01f);
    const float sideFront = front - design.bow.x - frontCorner, sideRear = rear + design.bow.y + rearCorner;

    kit::Ring ring;
    const auto add = [&](float x, float z) { ring.push_back({x, HeightAt(z, level), z}); };
    for (const Vec2& point : EndInPlan(SideAt(sideFront, level) - inset, frontCorner, design.bow.x))
        add(point.x, front - point.y);
    // Leaves out both ends, which the corner points supply. Each ring thus has sideSteps + 13
    // points, whatever its level, and point i of one matches point i of the next.
    for (int i = 1; i < sideSteps; ++i) {
        const float z = Lerp(sideFront, sideRear, static_cast<float>(i) / sideSteps);
        add(SideAt(z, level) - inset, z);
    }
    std::vector<Vec2> tail = EndInPlan(SideAt(sideRear, level) - inset, rearCorner, design.bow.y);
    std::ranges::reverse(tail);
    for (const Vec2& point : tail) add(point.x, rear + point.y);
    return ring;
}

kit::Surface Shell::Skin() const {
    const auto drawnIn = [&](kit::Ring ring, float share, float crown) {
        for (Vec3& point : ring) {
            // Must come before x is scaled, as the lift depends on how far out the point lay on
            // the rim. Points on the centre line get none, so the front and rear tips stay put.
            point.y += crown * Square(2 * point.x / design.width) * (1 - Square(share));
            point.x *= share;
        }
        return ring;
    };
    const bool isSlim = meanHeight < 0.25f;
    std::vector<float> levels = isSlim ? std::vector{0.0f, 0.5f} : std::vector{0.0f, 0.2f, 0.45f, kLedgeFoot};
    if (design.ledge > 0 && !isSlim) levels.push_back(kLedgeTop);
    levels.push_back(1);

    std::vector<kit::Ring> rings{drawnIn(Contour(0), 0, 0)};
    for (const float level : levels) rings.push_back(Contour(level * edgeLevel));
    // Rounds the edge with one extra ring: 70% of the way up, a quarter circle has drawn in by
    // about 30%.
    if (!isSlim) rings.push_back(Contour(Lerp(edgeLevel, 1, 0.7f), 0.3f * design.edge));
    const kit::Ring rim = Contour(1, design.edge);
    for (const float share : {1.0f, 0.78f, 0.42f, 0.0f})
        if (design.crown > 0 || share == 1 || share == 0) rings.push_back(drawnIn(rim, share, design.crown));

    // Rings run open from centre line to centre line. Their end points have an x of exactly 0,
    // being products with 0, so the equality test below finds them.
    kit::Surface skin = kit::LoftSurface(rings, kCreaseAngle, {.closed = false});
    // The two halves must agree where they meet.
    for (kit::Triangle& triangle : skin)
        for (kit::Vertex& vertex : triangle)
            if (vertex.position.x == 0) vertex.normal = Normalized(vertex.normal * Vec3{0, 1, 1});
    return skin;
}

// The design must have glazing; AddShell checks this before it asks for windows.
std::vector<Outline> Shell::SideWindows() const {
    const Glazing& glazing = *design.glazing;
    const float head = edgeLevel - glazing.header / meanHeight;
    Outline corners;
    for (const float level : {0.0f, head / 2, head}) {
        const kit::Ring ring = Contour(level);
        const float front = ring[kEndPoints - 1].z - glazing.endPillars.x;
        const float rear = ring[ring.size() - kEndPoints].z + glazing.endPillars.y;
        for (const float z : {front, Lerp(front, rear, 0.33f), Lerp(front, rear, 0.67f), rear})
            corners.push_back({z, HeightAt(z, level)});
    }

    // The line runs toward the front, so its left is the part above the sill.
    Outline rest = LeftOf(ConvexHull(corners), {design.rear, glazing.sill.y}, {design.front, glazing.sill.x});
    std::vector<Outline> panes;
    for (const float pillar : glazing.pillars) {
        // Pillars must come from front to rear, as each pane is cut from what the last one left.
        // For a pillar at 0.1 with a width of 0.07, the glass ends at 0.135 and resumes at 0.065.
        const float ahead = pillar + glazing.pillarWidth / 2, behind = pillar - glazing.pillarWidth / 2;
        panes.push_back(LeftOf(rest, {ahead, 1}, {ahead, 0}));
        rest = LeftOf(rest, {behind, 0}, {behind, 1});
    }
    panes.push_back(rest);
    for (Outline& pane : panes) pane = kit::RoundCorners(pane, glazing.round, 2);
    return panes;
}

Outline Shell::EndWindow(View end) const {
    const Glazing& glazing = *design.glazing;
    const float sill = end == View::Front ? glazing.windscreenSill : glazing.backlightSill;
    if (sill <= 0) return {};
    const auto cornerAt = [&](float level) {
        const kit::Ring ring = Contour(level);
        // In front this point lies 30 degrees into the corner, so the glass wraps round a little;
        // at the rear it is where the corner starts.
        return end == View::Front ? ring[kBowSteps + 1] : ring[ring.size() - kBowSteps - 1];
    };
    const Vec3 head = cornerAt(edgeLevel - glazing.header / meanHeight);
    // The sill is a height, so it is first turned into a level, measured at the z of the glass's
    // upper corner.
    const Vec3 foot = cornerAt(Progress(BottomAt(head.z), TopAt(head.z), sill));
    return kit::RoundCorners({{-foot.x, sill}, {foot.x, sill}, {head.x, head.y}, {-head.x, head.y}}, glazing.round, 2);
}

}  // namespace gravlin
