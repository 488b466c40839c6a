#include "platform/ui/ui_element.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {

UiRect& UiElement::Rectangle() const {
    return Object().GetOrAdd<UiRect>();
}

}  // namespace gravlin
