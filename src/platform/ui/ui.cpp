#include "platform/ui/ui.h"

#include "platform/core/global.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/layout.h"
#include "platform/ui/routing/focus_router.h"
#include "platform/ui/routing/pointer_router.h"
#include "platform/ui/ui_element.h"

namespace gravlin {
namespace {

constexpr float kInvisibleAlpha = 1.f / 255;

struct Interface {
    std::vector<UiRect*> backToFront;
    PointerRouter pointers;
    FocusRouter focus;
    double lastPainted = 0;  ///< real time, s
};

bool IsVisible(const UiRect& rect) {
    return rect.placed.alpha >= kInvisibleAlpha && Length(rect.placed.toScreen.yAxis) > 0;
}

bool StopsPointer(const UiRect& rect, Vec2 position) {
    const Placement& placed = rect.placed;
    return IsVisible(rect) && placed.takesInput && placed.clip.Contains(position) &&
           placed.bounds.Contains(placed.toScreen.Undo(position)) &&
           std::ranges::any_of(rect.elements, &UiElement::BlocksPointer);
}

void PaintTree(Painter& painter, const UiRect& rect) {
    if (!IsVisible(rect)) return;
    const auto paintElements = [&](void (UiElement::*paint)(Painter&, const Area&)) {
        for (UiElement* element : rect.elements) {
            painter.Begin(rect.placed);
            (element->*paint)(painter, rect.placed.bounds);
        }
    };
    paintElements(&UiElement::Paint);
    for (const UiRect* child : rect.shownChildren) PaintTree(painter, *child);
    paintElements(&UiElement::PaintOver);
}

}  // namespace

void Ui::Update() {
    Interface& ui = Global<Interface>();
    ui.pointers.Update();
    ui.focus.Update();
}

void Ui::Paint(OverlayList& overlay) {
    const double elapsed = Time::RealNow() - std::exchange(Global<Interface>().lastPainted, Time::RealNow());
    Painter painter(overlay, static_cast<float>(elapsed));
    for (const UiRect* rect : UpdateLayout())
        if (rect->Object().Get<Canvas>()) PaintTree(painter, *rect);
}

std::span<UiRect* const> Ui::UpdateLayout() {
    std::vector<UiRect*>& backToFront = Global<Interface>().backToFront;
    backToFront.clear();
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (Canvas* canvas : canvases)
        if (canvas->IsEnabled()) LayOutCanvas(*canvas, Screen::Size(), backToFront);
    return backToFront;
}

SceneObject* Ui::Pick(Vec2 screenPosition) {
    const std::span<UiRect* const> rects = UpdateLayout();
    for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect)
        if (StopsPointer(**rect, screenPosition)) return &(*rect)->Object();
    return nullptr;
}

}  // namespace gravlin
