#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

// A screen may leave any of its widgets out; these pass over the ones that it has.
namespace gravlin {

inline void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void Show(const Component* widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

/// The first label on or below the object.
inline void SetCaption(const SceneObject* object, std::string text) {
    if (object) SetText(object->GetBelow<Label>(Inactive::Include), std::move(text));
}

}  // namespace gravlin
