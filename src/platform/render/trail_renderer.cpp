/*
 * Turns an object's path into a flat ribbon that fades with age. After each frame the oldest
 * points are dropped and a new one may join the end of the queue, so points stay in order of time.
 * Draw rebuilds the one mesh from them, and each point's joined flag decides where the ribbon has
 * gaps.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

/// m. A longer step between two frames is a jump, which leaves no mark.
constexpr float kLongestStep = 8;

}  // namespace

void TrailRenderer::OnAfterFrame() {
    const double now = Time::Now();
    while (!points.empty() && now - points.front().time >= lifetime) points.pop_front();
    // The exchange comes first so that it runs in every frame. After a pause in emitting, the next
    // point starts a separate stretch.
    const bool continues = std::exchange(wasEmitting, emitting) && !points.empty();
    if (!emitting) return;

    const Vec3 position(Object().DrawnMatrix()[3]);
    const float step = continues ? Distance(position, points.back().position) : 0;
    // The step is measured from the last point laid, not the last frame, so slow movement adds up:
    // at 0.04 m a frame and a minimum of 0.1 m, every third frame lays a point.
    if (continues && step < minVertexDistance) return;
    points.push_back({position, startWidth, now, continues && step < kLongestStep});
}

Color TrailRenderer::ColorAt(float age) const {
    if (gradient.empty()) return {1, 1, 1, 1};
    // Finds the first key that is strictly older, so the divisor below is above zero even when two
    // keys share an age. The keys must be sorted.
    const auto after = std::ranges::upper_bound(gradient, age, {}, &ColorKey::age);
    if (after == gradient.begin()) return after->color;
    const ColorKey& before = *(after - 1);
    if (after == gradient.end()) return before.color;
    return Lerp(before.color, after->color, (age - before.age) / (after->age - before.age));
}

Bounds TrailRenderer::WorldBounds() const {
    if (points.empty()) return Bounds::Around(Object().Position(), {});
    Bounds bounds;
    for (const Point& point : points) bounds.Include(Bounds::Around(point.position, {point.width, 0, point.width}));
    return bounds;
}

void TrailRenderer::BuildRibbon() const {
    if (!ribbon) ribbon = std::make_shared<Mesh>();
    ribbon->positions.clear();
    ribbon->colors.clear();
    ribbon->indices.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const bool joinsLast = i > 0 && point.joined, joinsNext = i + 1 < points.size() && points[i + 1].joined;
        // Spans both joined neighbours, which smooths corners. A point joined to neither gets a
        // zero vector and so no width.
        const Vec3 along = points[i + joinsNext].position - points[i - joinsLast].position;
        const float age = (Time::Now() - point.time) / lifetime;
        // Squaring the age delays the narrowing: from 0.2 m to 0, the ribbon is still 0.15 m wide
        // at half its life.
        const float halfWidth = glm::mix(point.width, endWidth, age * age) / 2;
        // A quarter turn in the ground plane, so heading along +z puts right at +x. The small term
        // avoids dividing by zero when there is no horizontal movement.
        const Vec3 right = Vec3(along.z, 0, -along.x) * (halfWidth / (Length(Vec2(along.x, along.z)) + 1e-6f));
        ribbon->positions.insert(ribbon->positions.end(), {point.position - right, point.position + right});
        ribbon->colors.insert(ribbon->colors.end(), 2, ColorAt(age));
        // Every point adds two vertices, joined or not, which keeps this sum valid: point 3 owns 6
        // and 7, and its triangles are 4, 6, 5 and 5, 6, 7.
        const std::uint32_t left = 2 * i;
        if (joinsLast)
            ribbon->indices.insert(ribbon->indices.end(), {left - 2, left, left - 1, left - 1, left, left + 1});
    }
    ribbon->Changed();
}

void TrailRenderer::Draw(DrawList& list) const {
    if (!material || points.size() < 2) return;
    // Tested before the ribbon is built, so a view without sight of it skips that work.
    const DrawList::Sight sight = list.Look(WorldBounds(), false, receivesShadow);
    if (!sight) return;
    BuildRibbon();
    list.Add({ribbon.get(), 0, material.get(), sight, {}});
}

}  // namespace gravlin
