/*
 * Keeps the match to be raced in a process-wide slot that works without a bridge object, and
 * launches or aborts it through the bridge. A launch copies the slot into the bridge, hands it to
 * an existing session and then tells the listeners.
 */
#include "multiplayer/session/match_launcher_bridge.h"

#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/ui/label.h"

namespace gravlin::TavrimoIntegration::Network {

std::optional<TavrimoMatchInfo>& MatchLauncherBridge::PendingMatchInfo() {
    return Global<std::optional<TavrimoMatchInfo>>();
}

void MatchLauncherBridge::ClearPendingMatch() {
    PendingMatchInfo().reset();
    if (!Instance()) return;
    Instance()->matchInfo.reset();
    Instance()->isMatchActive = false;
}

void MatchLauncherBridge::InitializeMatchTransport(std::string token, bool isHost) {
    // A second call while a match is active does nothing, and its token is dropped.
    // ClearPendingMatch() lowers the flag again.
    if (std::exchange(isMatchActive, true)) return;
    if (PendingMatchInfo()) {
        // The token goes into the pending match first, so that the bridge's copy carries it too.
        PendingMatchInfo()->joinToken = std::move(token);
        matchInfo = PendingMatchInfo();
    }
    Log::Info("[MatchLauncherBridge] Initializing match transport. IsHost={}", TrueOrFalse(isHost));
    if (matchInfo && NetworkManagerSingletonGuard::Instance())
        NetworkManagerSingletonGuard::InitializeForMatch(*matchInfo, isHost);
    OnMatchLaunched.Raise(matchInfo);
    SetLaunchStatus("Race transport initialized. Vehicle spawning...");
}

void MatchLauncherBridge::AbortMatch() {
    if (!isMatchActive) return;
    // This also lowers isMatchActive, so listeners to the abort see no match and a repeated abort
    // returns early.
    ClearPendingMatch();
    NetworkManagerSingletonGuard::ShutdownForAbort();
    OnMatchAborted.Raise();
    SetLaunchStatus("Match aborted. Returning to lobby.");
}

void MatchLauncherBridge::SetLaunchStatus(const std::string& message) {
    SetText(launchStatusText, message);
    Log::Info("[MatchLauncherBridge] {}", message);
}

}  // namespace gravlin::TavrimoIntegration::Network
