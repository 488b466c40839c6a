#pragma once

#include "platform/scene/singleton.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin {
class Label;
}

namespace gravlin::TavrimoIntegration::Network {

/// Carries a launched match from the lobby into the race scene, and hands it to the network session once.
class MatchLauncherBridge : public Component, public Singleton<MatchLauncherBridge> {
public:
    Ref<Label> launchStatusText;

    Event<const std::optional<TavrimoMatchInfo>&> OnMatchLaunched;
    Event<> OnMatchAborted;

    /// Set by whoever launches a match, with or without a bridge.
    static std::optional<TavrimoMatchInfo>& PendingMatchInfo();
    /// Forgets the pending match and, when there is a bridge, the one that it handed over.
    static void ClearPendingMatch();

    const std::optional<TavrimoMatchInfo>& CurrentMatchInfo() const { return matchInfo; }
    bool IsMatchActive() const { return isMatchActive; }

    void InitializeMatchTransport(std::string token, bool isHost);
    void AbortMatch();
    void SetLaunchStatus(const std::string& message);

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnQuit() override { PendingMatchInfo().reset(); }

    std::optional<TavrimoMatchInfo> matchInfo;
    bool isMatchActive = false;
};

}  // namespace gravlin::TavrimoIntegration::Network
