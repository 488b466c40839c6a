/*
 * Turns a pointer's screen pixels into canvas units by undoing the transform that placed the
 * rectangle.
 */
#include "platform/ui/widgets/pointer_target.h"

#include "platform/ui/ui_rect.h"

namespace gravlin {

Vec2 PointerTarget::LocalPosition(const Pointer& pointer) const {
    return Rectangle().placed.toScreen.Undo(pointer.position);
}

}  // namespace gravlin
