#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// Makes the controls in its object reachable by keyboard and gamepad. Only the front layer listens: the one on the
/// highest canvas, and there the one that was shown last. With no layer showing, as while driving, the interface
/// leaves keys and gamepad alone.
class FocusLayer : public Component {
public:
    static FocusLayer* Front();

    /// The control with the focus: where the player left it, else `first`, else the first one that can take it.
    Control* Focused();
    void SetFocus(Control& control) { focused = control; }
    /// The controls that can take the focus now, in tree order.
    std::vector<Control*> Candidates() const;
    bool IsListening() const;
    /// Nothing lies over the layer that the object is in, if it is in one.
    static bool IsInFront(const SceneObject& object);

    Ref<Control> first;
    /// Real seconds after showing in which keys and buttons do nothing: for screens that interrupt driving.
    float inputDelay = 0;
    /// Starts from `first` each time it is shown, rather than from where the player left it.
    bool forgetsFocus = false;

    /// Escape or the gamepad's east button. While anybody listens here, nothing else sees that press.
    Event<> OnCancel;
    /// Left (-1) or right (+1). While anybody listens here, the focus moves only up and down.
    Event<int> OnSideways;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Control> focused;
    double shownAt = 0;  ///< real time, s
};

}  // namespace gravlin
