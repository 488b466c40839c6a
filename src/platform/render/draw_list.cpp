#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace gravlin {
namespace {

using Item = DrawList::Item;

/// m. What is no taller than this lies on the ground and throws no shadow worth its cost.
constexpr float kFlatHeight = 0.12f;
/// A puff fades out as the camera comes within these multiples of its radius: it would hide the road, and cost
/// a whole screen of blending.
constexpr float kPuffGone = 1.3f, kPuffWhole = 3.2f;
constexpr float kFaintestPuff = 0.015f;
/// The most opacity that the puffs between the eye and its subject may add up to along the line to its centre.
constexpr float kSubjectVeil = 0.65f;

bool IsFlat(const Bounds& bounds) {
    return bounds.Size().y < kFlatHeight;
}

auto BatchKey(const Item* item) {
    return std::tuple(item->material, item->mesh, item->subMesh, item->sight.receives);
}

auto SolidOrder(const DrawList::Batch& batch) {
    const Item& nearest = *batch.items.front();
    const bool ground = IsFlat(batch.bounds) || nearest.material->decalLayer > 0;
    return std::tuple(ground, -nearest.material->decalLayer, ground ? -batch.bounds.max.y : nearest.sight.distance);
}

}  // namespace

void DrawList::Begin(const View& newView) {
    view = newView;
    items.clear();
    puffs.clear();
}

DrawList::Sight DrawList::Look(const Bounds& bounds, bool castsShadow, bool receivesShadow) const {
    const float distance = Distance(view.eye, bounds.ClosestPoint(view.eye));
    if (Length(bounds.Size()) < distance * view.smallestSize) return {};
    const bool inShadowMap = view.shadowFrustum && view.shadowFrustum->Intersects(bounds);
    return {.seen = view.frustum.Intersects(bounds),
            .casts = inShadowMap && castsShadow && !IsFlat(bounds),
            .receives = inShadowMap && receivesShadow,
            .distance = distance,
            .bounds = bounds};
}

void DrawList::Add(const Item& item) {
    if (item.mesh->GetSubMesh(item.subMesh).indexCount > 0) items.push_back(item);
}

void DrawList::Add(const Puff& puff) {
    const float alpha =
        puff.color.a * glm::smoothstep(kPuffGone, kPuffWhole, Distance(puff.position, view.eye) / puff.radius);
    if (!(alpha > kFaintestPuff) || !view.frustum.Intersects(puff.position, puff.radius)) return;
    puffs.push_back(puff);
    puffs.back().color.a = alpha;
}

void DrawList::Pass::GroupNeighbours() {
    batches.clear();
    for (size_t first = 0, end = 0; first < order.size(); first = end) {
        Bounds bounds = order[first]->sight.bounds;
        const bool mirrored = order[first]->instance.IsMirrored();
        for (; end < order.size() && BatchKey(order[end]) == BatchKey(order[first]); ++end) {
            if (order[end]->instance.IsMirrored() != mirrored) break;
            bounds.Include(order[end]->sight.bounds);
        }
        batches.push_back({std::span(order).subspan(first, end - first), bounds});
    }
}

void DrawList::Finish() {
    for (Pass* pass : {&casters, &solid, &blended}) pass->order.clear();
    for (const Item& item : items) {
        const bool isBlended = item.material->IsBlended();
        if (item.sight.seen) (isBlended ? blended : solid).order.push_back(&item);
        if (item.sight.casts && !isBlended && item.material->decalLayer == 0) casters.order.push_back(&item);
    }
    std::ranges::sort(casters.order, {}, BatchKey);
    std::ranges::sort(solid.order, {},
                      [](const Item* item) { return std::pair(BatchKey(item), item->sight.distance); });
    std::ranges::stable_sort(blended.order, {}, [](const Item* item) {
        const int layer = item->material->decalLayer;
        return std::tuple(layer == 0, layer, layer == 0 ? -item->sight.distance : 0);
    });
    for (Pass* pass : {&casters, &solid, &blended}) pass->GroupNeighbours();
    std::ranges::sort(solid.batches, {}, SolidOrder);
    ClearSightOfSubject();
    std::ranges::sort(puffs, {}, [&](const Puff& puff) { return -Distance(puff.position, view.eye); });
}

// Only the puffs that cover the subject give way, each as far as it covers it, so that smoke round the subject and
// beyond it stays as thick as a bystander sees it.
void DrawList::ClearSightOfSubject() {
    if (!view.subject) return;
    const Subject& subject = *view.subject;
    const Vec3 toSubject = subject.centre - view.eye;
    const float reach = Length(toSubject);
    if (!(reach > subject.radius)) return;
    const Vec3 axis = toSubject / reach;

    std::vector<float> cover(puffs.size());
    float veil = 0;
    for (size_t i = 0; i < puffs.size(); ++i) {
        const Vec3 offset = puffs[i].position - view.eye;
        const float depth = Dot(offset, axis);
        const float silhouette = subject.radius * depth / reach;  // its half width, seen at this depth
        const float apart = Length(offset - axis * depth);
        cover[i] = (1 - glm::smoothstep(silhouette, silhouette + puffs[i].radius, apart)) *
                   (1 - glm::smoothstep(reach - subject.radius, reach + subject.radius, depth));
        veil += cover[i] * std::min(puffs[i].color.a, 1.f);
    }
    if (veil <= kSubjectVeil) return;
    for (size_t i = 0; i < puffs.size(); ++i) puffs[i].color.a *= Lerp(1, kSubjectVeil / veil, cover[i]);
}

}  // namespace gravlin
