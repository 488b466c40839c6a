/*
 * Answers the game's online-match questions by forwarding them to the session, the pending match,
 * the cars and the referee. It keeps no state of its own: the session and the referee are looked
 * up anew on each call, since either may be absent. Without them, reports and notices are dropped.
 */
#include "multiplayer/session/session_online_match.h"

#include "game_state/online_match.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/leave_match.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/net/replication/net_session.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// A session that exists but is not listening counts as none.
NetSession* RunningSession() {
    NetSession* session = NetSession::Current();
    return session && session->IsListening() ? session : nullptr;
}

class SessionOnlineMatch : public OnlineMatch {
public:
    // A pending match is enough, so this can be true while there is no running session and
    // `OwnCar` still gives null.
    bool IsOn() const override { return MatchLauncherBridge::PendingMatchInfo() || RunningSession(); }
    bool IsOwnCarReady() const override { return MultiplayerMatchController::AllPlayersReadyToStart(); }
    bool IsLocalPlayerHost() const override { return HostElectionManager::IsCurrentLocalPlayerHost(); }

    SceneObject* OwnCar() const override {
        if (!RunningSession()) return nullptr;
        const auto* car = AuthoritativeNetworkVehicle::FindOwnedBy(RunningSession()->LocalClientId());
        return car ? &car->Object() : nullptr;
    }

    void ReportScore(SceneObject& car, float currentScore, float bestScore, float multiplier) override {
        if (!RunningSession()) return;
        // The score takes two routes: to the referee under the local client's id, and to the car
        // itself if this peer owns it. Only the car's route carries the multiplier.
        if (Referee()) Referee()->SubmitDriftScoreRpc(RunningSession()->LocalClientId(), currentScore, bestScore);
        if (auto* vehicle = car.Get<AuthoritativeNetworkVehicle>(); vehicle && vehicle->IsOwner())
            vehicle->SubmitDriftScoreServerRpc(currentScore, bestScore, multiplier);
    }

    void NotifyRaceStarted() override {
        if (Referee()) Referee()->NotifyClientRaceStarted();
    }

    void NotifyTimerExpired() override {
        if (Referee()) Referee()->NotifyTimerExpired();
    }

    bool RestartMatch() override {
        if (Referee()) Referee()->RequestRestart();
        // True means that there was a referee to ask, not that the restart was granted.
        return Referee() != nullptr;
    }

    void Leave() override {
        // Does nothing when no match is pending or running, so a second call after the match has
        // ended is harmless.
        if (IsOn()) EndMatch(false, "OnlineMatch");
    }

    void ClearPendingMatch() override { MatchLauncherBridge::ClearPendingMatch(); }

private:
    static NetworkRaceDirector* Referee() { return NetworkRaceDirector::Instance(); }
};

}  // namespace

void InstallOnlineMatch() {
    OnlineMatch::Install(std::make_unique<SessionOnlineMatch>());
}

}  // namespace gravlin::TavrimoIntegration::Network
