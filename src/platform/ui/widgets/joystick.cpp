#include "platform/ui/widgets/joystick.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {
namespace {

constexpr Vec2 kFlipY{1, -1};

}  // namespace

void Joystick::OnPointerDown(const Pointer& pointer) {
    if (!holder) holder = pointer.id;
    OnPointerDrag(pointer);
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
    if (holder != pointer.id) return;
    const Area& bounds = Rectangle().placed.bounds;
    const Vec2 push = (LocalPosition(pointer) - bounds.Center()) * kFlipY / Travel(bounds);
    const float length = glm::length(push);
    value = length > deadZone ? push / glm::max(length, 1.f) : Vec2{0};
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (holder == pointer.id) OnDisable();
}

void Joystick::OnDisable() {
    holder.reset();
    value = {0, 0};
}

void Joystick::Paint(Painter& painter, const Area& bounds) {
    const float size = bounds.Size().x * knobSize;
    painter.Fill(Area::Around(bounds.Center() + value * kFlipY * Travel(bounds), Vec2{size}),
                 {.color = knobColor, .cornerRadius = size, .shadowSize = size / 8});
}

}  // namespace gravlin
