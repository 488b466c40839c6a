/*
 * Holds the state that has to outlast a frame: a Track for each pointer id, which Update changes
 * as events arrive.
 */
#pragma once

#include <map>

#include "platform/input/device_event.h"
#include "platform/ui/widgets/pointer_target.h"

namespace gravlin {

/// Follows the mouse and every finger, and tells the targets under them what happens.
class PointerRouter {
public:
    void Update();

private:
    struct Track {
        Pointer pointer;
        Ref<PointerTarget> hovered;
        // Has had its down and is still owed an up; BeginDrag may pass this role to an outer
        // target.
        Ref<PointerTarget> pressed;
        // Drag distance is measured from here, not from the last move.
        Vec2 pressedAt{0};
        bool dragging = false;
    };

    void Handle(const TouchEvent& touch);
    void Handle(const MouseButtonEvent& button);
    void Handle(const ScrollEvent& scroll);
    Track& TrackOf(int id);

    static void Move(Track& track, Vec2 position);
    static void Hover(Track& track, PointerTarget* target);
    static void Press(Track& track);
    static void Release(Track& track, bool mayClick);
    static void BeginDrag(Track& track);

    std::map<int, Track> tracks;
};

}  // namespace gravlin
