#include "platform/ui/widgets/focus_layer.h"

#include "platform/core/global.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace gravlin {
namespace {

struct ShownLayers {
    std::vector<Ref<FocusLayer>> oldestFirst;
};

bool CanTakeFocus(const Control* control) {
    return control && control->IsLive() && !control->IsDestroyed() && control->interactable && control->focusable;
}

void CollectControls(const SceneObject& object, std::vector<Control*>& controls) {
    if (auto* control = object.Get<Control>(); CanTakeFocus(control)) controls.push_back(control);
    for (const SceneObject* child : object.Children())
        if (child->IsActive() && !child->IsDestroyed()) CollectControls(*child, controls);
}

}  // namespace

FocusLayer* FocusLayer::Front() {
    FocusLayer* front = nullptr;
    int frontOrder = 0;
    for (const Ref<FocusLayer>& layer : Global<ShownLayers>().oldestFirst) {
        const Canvas* canvas = layer ? layer->Object().GetAbove<Canvas>() : nullptr;
        if (!canvas || !canvas->IsEnabled() || (front && canvas->sortOrder < frontOrder)) continue;
        front = layer.Get();
        frontOrder = canvas->sortOrder;
    }
    return front;
}

bool FocusLayer::IsInFront(const SceneObject& object) {
    return object.GetAbove<FocusLayer>() == Front();
}

Control* FocusLayer::Focused() {
    if (CanTakeFocus(focused.Get())) return focused.Get();
    if (CanTakeFocus(first.Get())) return first.Get();
    const std::vector<Control*> candidates = Candidates();
    return candidates.empty() ? nullptr : candidates.front();
}

std::vector<Control*> FocusLayer::Candidates() const {
    std::vector<Control*> controls;
    CollectControls(Object(), controls);
    return controls;
}

bool FocusLayer::IsListening() const {
    return Time::RealNow() - shownAt >= inputDelay;
}

void FocusLayer::OnEnable() {
    shownAt = Time::RealNow();
    Global<ShownLayers>().oldestFirst.push_back(this);
}

void FocusLayer::OnDisable() {
    if (forgetsFocus) focused = nullptr;
    std::erase_if(Global<ShownLayers>().oldestFirst,
                  [this](const Ref<FocusLayer>& layer) { return !layer || layer.Get() == this; });
}

}  // namespace gravlin
