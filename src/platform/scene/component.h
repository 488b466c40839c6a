#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace gravlin {

class SceneObject;

/// A piece of behaviour on a scene object.
///
/// `OnCreate` runs once, when the object is first active. `OnEnable` and `OnDisable` bracket each spell of being
/// enabled on an active object; `OnStart` runs once before the first frame handler. `OnDestroy` runs if `OnCreate` did.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Removes this component alone, at the end of the frame. From now on it gets no frames and is found by no search.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Runs `routine` up to its first wait. It stops when the object is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Delayed calls are not routines: they outlast deactivation and `StopAllRoutines`.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);
    RoutineHandle CallAfterReal(double seconds, std::function<void()> call);
    void CancelDelayedCalls();

private:
    friend class SceneGraph;
    friend class SceneObject;

    enum Phase { kStart, kPhysicsStep, kFrame, kAfterFrame, kPhaseCount };

    /// Lower runs first in every handler; equals run in the order of their making.
    virtual int ExecutionOrder() const { return 0; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // A handler that is not overridden takes the component off its list, so scenery costs nothing per frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { wants[kPhysicsStep] = false; }
    virtual void OnFrame() { wants[kFrame] = false; }
    virtual void OnAfterFrame() { wants[kAfterFrame] = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The object's world pose has changed since it was last read. Only take note here; read the pose later.
    virtual void OnMoved() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    SceneObject* object = nullptr;
    uint64_t serial = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool destroyed = false;
    bool usedRoutines = false;
    bool wants[kPhaseCount] = {true, true, true, true};
    bool listed[kPhaseCount] = {};
};

}  // namespace gravlin
