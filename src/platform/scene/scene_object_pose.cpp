/*
 * Setters change only the local values and mark the cached world matrix stale; the next read
 * rebuilds it, ancestors first. The world-space setters convert into the parent's space and then
 * go through the local ones. A move made inside a physics step also keeps the pose from before
 * that step. The drawn methods blend from that pose to the current one by `Time::StepFraction`,
 * and leave the simulated values as they are.
 */
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace gravlin {

void SceneObject::SetLocalPose(Pose pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return;
    // An object made in this same step has no earlier pose to blend from, so its moves count as
    // made outside a step.
    const int64_t step = Time::InPhysicsStep() && madeInStep != Time::StepCount() ? Time::StepCount() : kNoStep;
    // Only the first move in a step records the start. Moves from x = 0 to 1 and then to 3 in one
    // step keep 0, so the blend runs from 0 to 3.
    if (std::exchange(movedInStep, step) != step) localBeforeStep = local;
    local = pose;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidateWorld();
}

Quat SceneObject::Rotation() const {
    // Called for its side effect: it brings `worldRotation` up to date.
    WorldMatrix();
    return worldRotation;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (std::exchange(worldStale, false)) {
        worldMatrix = ComposeMatrix(local.position, local.rotation, localScale);
        worldRotation = local.rotation;
        if (parent) {
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            // The parent's field can be read directly, since the line above has just refreshed it.
            worldRotation = parent->worldRotation * worldRotation;
        }
    }
    return worldMatrix;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Pose pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 SceneObject::PointToLocal(Vec3 point) const {
    if (parent) point = parent->PointToLocal(point);
    const Vec3 scaled = Inverse(local.rotation) * (point - local.position);
    // An axis scaled to 0 gives 0 here, in place of the infinity or NaN from the division.
    return glm::mix(scaled / localScale, Vec3{}, glm::equal(localScale, Vec3{}));
}

bool SceneObject::IsInterpolated() const {
    // A child that has not moved itself is still drawn between steps when an ancestor has moved.
    return movedInStep == Time::StepCount() || (parent && parent->IsInterpolated());
}

Mat4 SceneObject::DrawnMatrix() const {
    if (!IsInterpolated()) return WorldMatrix();
    const Pose pose = DrawnLocalPose();
    const Mat4 matrix = ComposeMatrix(pose.position, pose.rotation, localScale);
    return parent ? parent->DrawnMatrix() * matrix : matrix;
}

Pose SceneObject::DrawnPose() const {
    Quat rotation;
    for (const SceneObject* link = this; link; link = link->parent)
        rotation = link->DrawnLocalPose().rotation * rotation;
    // Column 3 of the matrix is the translation. The rotation is multiplied up the chain because
    // scale is mixed into the matrix's other columns.
    return {DrawnMatrix()[3], rotation};
}

Pose SceneObject::DrawnLocalPose() const {
    if (movedInStep != Time::StepCount()) return local;
    const float t = Time::StepFraction();
    return {Lerp(localBeforeStep.position, local.position, t), Slerp(localBeforeStep.rotation, local.rotation, t)};
}

void SceneObject::InvalidateWorld() {
    // Reading a child refreshes its ancestors, so below a stale object everything is stale already
    // and the walk can stop. Two moves with no read between them therefore call `OnMoved` once.
    if (std::exchange(worldStale, true)) return;
    for (const auto& component : components)
        if (component->live) component->OnMoved();
    for (SceneObject* child : children) child->InvalidateWorld();
}

}  // namespace gravlin
