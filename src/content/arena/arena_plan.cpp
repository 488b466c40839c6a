/*
 * Works out where things stand around the rounded pitch, as poses computed afresh on each call.
 * One quarter of the edge is solved by geometry and mirrored into the other three, and the edge's
 * tyre walls, the boards and the cameras are placed through it. The circuit's gates are written
 * out by hand instead.
 */
#include "content/arena/arena_plan.h"

namespace gravlin::arena {
namespace {

constexpr Vec2 kCornerCentre{kPitchHalfSize.x - kPitchCornerRadius, kPitchHalfSize.y - kPitchCornerRadius};

/// `along` is measured from the middle of the north side towards the east gate.
Pose OnNorthEastQuarter(float along, float radius) {
    // Stays at 0 on the north straight and at a quarter turn beyond the corner, so one formula
    // serves straight, corner and east side. The radius must be above 0.
    const float arc = Clamp(along - kCornerCentre.x, 0, radius * kPi / 2);
    const Quat outward = Yaw(Degrees(arc / radius));
    const float pastCorner = std::max(along - kCornerCentre.x - arc, 0.0f);
    const Vec3 centre{std::min(along, kCornerCentre.x), 0, kCornerCentre.y - pastCorner};
    return {centre + outward * kForward * radius, outward * Yaw(180)};
}

Pose Raised(Pose pose, float height) {
    return {pose.position + kUp * height, pose.rotation};
}

Pose LookingAtPitch(Vec3 position) {
    return {position, Facing(-position)};
}

}  // namespace

float EdgeLength(float outward) {
    return 4 * (kCornerCentre.x + kCornerCentre.y) + 2 * kPi * (kPitchCornerRadius + outward);
}

Pose OnEdge(float lap, float outward) {
    lap = Wrap(lap, 1);
    const float fromAxis = std::abs(lap - std::round(lap * 2) / 2);
    const Pose quarter = OnNorthEastQuarter(fromAxis * EdgeLength(outward), kPitchCornerRadius + outward);
    // Lap 0.3 lies 0.2 from the middle of the south side, so it flips z alone. The facing is
    // mirrored as a direction, because a mirrored rotation is not a rotation.
    const Vec3 mirror{lap < 0.5f ? 1 : -1, 1, std::abs(lap - 0.5f) > 0.25f ? 1 : -1};
    return {quarter.position * mirror, Facing(quarter.rotation * kForward * mirror)};
}

std::vector<Pose> AlongEdge(float spacing, float outward) {
    const float gate = kGateHalfWidth / EdgeLength(outward), span = 0.5f - 2 * gate;
    // Rounding stretches the spacing to fit between the gates: 4 m pieces on the edge itself have
    // 256.5 m, so 64 of them stand 4.01 m apart.
    const int count = RoundToInt(span * EdgeLength(outward) / spacing);
    std::vector<Pose> poses;
    for (const float start : {0.25f + gate, 0.75f + gate}) {
        for (int i = 0; i < count; ++i) poses.push_back(OnEdge(start + span * (i + 0.5f) / count, outward));
    }
    return poses;
}

std::vector<Board> AdBoardPoses() {
    std::vector<Board> boards;
    for (const float lap : {0.213f, 0.287f, 0.713f, 0.787f}) boards.push_back({Raised(OnEdge(lap, 9), 7), {16, 5}});
    return boards;
}

std::vector<Pose> CrowdCameraPoses() {
    std::vector<Pose> poses;
    for (const float lap : {0.04f, 0.46f, 0.54f, 0.96f}) {
        poses.push_back(LookingAtPitch(Raised(OnEdge(lap, 8), 6.5f).position));
    }
    return poses;
}

Pose JudgeCameraPose() {
    return LookingAtPitch(Raised(OnEdge(0, 2), 8).position);
}

std::vector<Pose> CircuitGates() {
    // Yaw 90 is east, so this lap runs anticlockwise from above, against the laps of `OnEdge`.
    return {{{52, 0, -35}, Yaw(45)},   {{66, 0, 0}, Yaw(0)},    {{52, 0, 35}, Yaw(-45)},   {{0, 0, 45}, Yaw(-90)},
            {{-52, 0, 35}, Yaw(-135)}, {{-66, 0, 0}, Yaw(180)}, {{-52, 0, -35}, Yaw(135)}, {{0, 0, -45}, Yaw(90)}};
}

bool IsStreetEvent(std::string_view eventId) {
    return eventId == "shumba_street_gp" || eventId == "dira_moto_masters" || eventId == "tavrimo_ecosystem_gp";
}

}  // namespace gravlin::arena
