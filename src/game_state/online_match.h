#pragma once

#include <memory>

namespace gravlin {

class SceneObject;

/// All that solo code knows of online play. Each call does nothing where its part of a match is missing.
class OnlineMatch {
public:
    virtual ~OnlineMatch() = default;

    /// None means that this process only plays offline.
    static OnlineMatch* Current();
    static void Install(std::unique_ptr<OnlineMatch> match);
    /// This process is a dedicated server, or a match is on.
    static bool IsActive();
    /// `Current` while a match is active, else none.
    static OnlineMatch* Active() { return IsActive() ? Current() : nullptr; }

    /// A launched match is pending or a network session runs.
    virtual bool IsOn() const = 0;
    virtual bool IsOwnCarReady() const = 0;
    /// The network car that this peer owns, if any.
    virtual SceneObject* OwnCar() const = 0;
    virtual bool IsLocalPlayerHost() const = 0;

    /// Tells `car`, if it is this peer's network car, and the referee.
    virtual void ReportScore(SceneObject& car, float currentScore, float bestScore, float multiplier) = 0;
    virtual void NotifyRaceStarted() = 0;
    virtual void NotifyTimerExpired() = 0;
    /// Restarts the race, or asks the server to. False when the scene has no referee.
    virtual bool RestartMatch() = 0;
    /// Shuts a running session down.
    virtual void Leave() = 0;
    /// Drops a launched match that will not be played.
    virtual void ClearPendingMatch() = 0;
};

}  // namespace gravlin
