#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

/// Gives the component `T` its `Instance()`: `class Jukebox : public Component, public Singleton<Jukebox>`.
template <class T>
class Singleton {
public:
    /// None before the first claim and after the claimant is gone.
    static T* Instance() { return instance; }

protected:
    /// For `OnCreate`. The first claim wins; a later copy destroys its own object and is told false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (instance && instance != self && !instance->IsDestroyed()) {
            self->Object().Destroy();
            return false;
        }
        instance = self;
        return true;
    }

    /// As `ClaimInstance`, and the winner is kept across scene loads.
    bool ClaimPersistentInstance() {
        if (!ClaimInstance()) return false;
        instance->Object().KeepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace gravlin
