/*
 * Maps points and boxes through a transform made of two axes and an origin, and back.
 */
#include "platform/ui/geometry.h"

#include <cmath>

namespace gravlin {

Vec2 PlaneTransform::Undo(Vec2 point) const {
    // Cramer's rule; parallel or zero axes would make this 0 and the result meaningless.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const Vec2 p = point - origin;
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / determinant;
}

Area PlaneTransform::Apply(const Area& area) const {
    const Vec2 size = area.Size();
    // Absolute axes give the extent: a quarter turn makes 40 by 10 into 10 by 40.
    return Area::Around(Apply(area.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

PlaneTransform PlaneTransform::About(Vec2 point, Vec2 scale, float degrees) const {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    PlaneTransform result{(xAxis * cosine + yAxis * sine) * scale.x, (yAxis * cosine - xAxis * sine) * scale.y};
    // `result.origin` is still 0 on the right-hand side, so the difference pins `point` in place.
    result.origin = Apply(point) - result.Apply(point);
    return result;
}

}  // namespace gravlin
