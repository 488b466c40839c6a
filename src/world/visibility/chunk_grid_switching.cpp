/*
 * Decides how much of each cell is shown and switches the components to match. On an interval that
 * depends on speed, OnFrame gathers the viewers, samples the player's speed and moves the cells
 * towards the state that the viewers call for. Each physics step also notes the cells around rigid
 * bodies, whose colliders stay on whatever the viewers see. Both paths end in
 * ApplyAggregatedObjectStates, which does the actual switching.
 */
#include <numeric>

#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "world/visibility/morvenda_world_chunk_manager.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

constexpr float kSlowestUpdateSpeed = 50;  // m/s
/// How far round a body's origin the ground stays solid, m: the longest vehicle's half, and some way ahead of it.
constexpr float kBodyReach = 15;

}  // namespace

Vec3 MorvendaWorldChunkManager::GetPlayerPosition() const {
    if (targetPlayerTransform) return targetPlayerTransform->Position();
    return targetCamera ? targetCamera->Object().Position() : Vec3{};
}

float MorvendaWorldChunkManager::CalculateAdaptiveInterval() const {
    // The wait grows with speed: with limits of 0.1 and 0.5 s, 25 m/s gives 0.3 s.
    return Lerp(minUpdateInterval, maxUpdateInterval, playerVelocity / kSlowestUpdateSpeed);
}

void MorvendaWorldChunkManager::OnStart() {
    previousPlayerPos = GetPlayerPosition();
    previousUpdateTime = Time::Now();
}

void MorvendaWorldChunkManager::OnFrame() {
    if (Time::Now() < nextUpdateTime) return;
    nextUpdateTime = Time::Now() + CalculateAdaptiveInterval();
    // This may find the camera that GetPlayerPosition falls back on, so it runs before
    // SampleSpeed.
    GatherViewers();
    SampleSpeed();
    UpdateChunkGrid();
}

/// Every step and not on the grid's own schedule: a car may be spawned or moved anywhere at any moment.
void MorvendaWorldChunkManager::OnPhysicsStep() {
    std::swap(cellsUnderBodies, cellsUnderBodiesBefore);
    cellsUnderBodies.clear();
    // Keeps the probes no further apart than a cell is wide, so that no cell under the square is
    // missed. At chunkSize 50 there are 2 along an edge, 30 m apart; at 10 there are 4, 10 m
    // apart.
    const int probes = static_cast<int>(std::ceil(2 * kBodyReach / chunkSize));
    for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
        const Vec3 corner = body->Object().Position() - kBodyReach;
        for (int x = 0; x <= probes; ++x)
            for (int z = 0; z <= probes; ++z)
                if (const WorldChunkCell* cell = CellAt(corner + Vec3(x, 0, z) * (2 * kBodyReach / probes)))
                    if (std::ranges::count(cellsUnderBodies, cell) == 0) cellsUnderBodies.push_back(cell);
    }
    // Sorted so that the order of the bodies does not affect the comparison, and because the
    // binary search in ApplyAggregatedObjectStates needs it.
    std::ranges::sort(cellsUnderBodies);
    if (hasApplied && cellsUnderBodies != cellsUnderBodiesBefore) ApplyAggregatedObjectStates();
}

void MorvendaWorldChunkManager::GatherViewers() {
    if (!targetCamera) targetCamera = Camera::Main();
    viewers.assign(1, {GetPlayerPosition()});
    // Without a camera the view stays empty, and this viewer is judged by distance alone.
    if (targetCamera) viewers.front().view = targetCamera->ViewFrustum();
    for (const Camera* camera : Camera::Active())
        if (camera != targetCamera) viewers.push_back({camera->Object().Position(), camera->ViewFrustum()});
}

void MorvendaWorldChunkManager::SampleSpeed() {
    const Vec3 position = GetPlayerPosition();
    velocitySamples.push_back(Distance(position, previousPlayerPos) /
                              std::max(Time::Now() - previousUpdateTime, 0.001));
    previousPlayerPos = position;
    previousUpdateTime = Time::Now();
    // At least one sample stays, so the mean below never divides by zero.
    while (std::ssize(velocitySamples) > std::max(FloorToInt(velocitySampleCount), 1))
        velocitySamples.erase(velocitySamples.begin());
    playerVelocity = std::reduce(velocitySamples.begin(), velocitySamples.end()) / velocitySamples.size();
}

void MorvendaWorldChunkManager::UpdateChunkGrid() {
    bool changed = false;
    for (auto& [coord, cell] : chunks) {
        ChunkLODState target = ChunkLODState::Off;
        // The smallest state wins, which relies on the enumeration running from Near to Off.
        for (const Viewer& viewer : viewers) target = std::min(target, StateSeenBy(viewer, cell));
        // `|=` calls MoveTowards for each cell, where `||` would stop calling it after the first
        // change.
        changed |= cell.MoveTowards(target, Time::Now());
    }
    if (changed) ApplyAggregatedObjectStates();
}

ChunkLODState MorvendaWorldChunkManager::StateSeenBy(const Viewer& viewer, const WorldChunkCell& cell) const {
    const Bounds& box = cell.ChunkBounds;
    const float distance = Distance(viewer.position, box.ClosestPoint(viewer.position));
    // Tested before the view, so that cells close behind the viewer stay on.
    if (distance <= nearDistance) return ChunkLODState::Near;
    if (distance > std::min(lod2Distance, offDistance)) return ChunkLODState::Off;
    // The padding is added to the full size, so 20 m widens the box by 10 m on each side.
    if (viewer.view && !viewer.view->Intersects(Bounds::Around(box.Centre(), box.Size() + frustumPadding)))
        return ChunkLODState::Off;
    if (distance > farDistance) return ChunkLODState::LOD2;
    return distance > midDistance ? ChunkLODState::Far : ChunkLODState::Mid;
}

void MorvendaWorldChunkManager::ApplyAggregatedObjectStates() {
    hasApplied = true;
    // Marks first and switches afterwards: a component that spans several cells stays on while any
    // one of them wants it, and is switched at most once in a call.
    for (Switched& item : switched) item.wanted = false;
    for (const auto& [coord, cell] : chunks) {
        const bool carriesBody = std::ranges::binary_search(cellsUnderBodies, &cell);
        if (cell.CurrentState == ChunkLODState::Off && !carriesBody) continue;
        for (const auto [content, index] : cell.Members)
            if (cell.Shows(content) || (carriesBody && content == ChunkContent::Collider))
                switched[index].wanted = true;
    }
    for (Switched& item : switched) {
        if (!item.component || item.component->IsEnabled() == item.wanted) continue;
        item.component->SetEnabled(item.wanted);
        // ReleaseEverything goes by this when it turns components back on.
        item.turnedOff = !item.wanted;
    }
}

}  // namespace gravlin::Morvenda::RoadBuilder
