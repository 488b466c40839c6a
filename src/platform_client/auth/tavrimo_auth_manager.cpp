#include "platform_client/auth/tavrimo_auth_manager.h"

#include "platform/application.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/loopback_listener.h"
#include "platform/os/deep_links.h"
#include "platform/os/paths.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/protected_token.h"

namespace gravlin::TavrimoIntegration {

TavrimoAuthManager::TavrimoAuthManager() {
    const DeploymentSettings& settings = DeploymentSettings::Current();
    clientId = settings.clientId;
    clientSecret = settings.clientSecret;
    authorizationEndpoint = settings.platformBaseUrl + "/oauth/authorize";
    tokenEndpoint = settings.platformBaseUrl + "/oauth/token";
    refreshEndpoint = settings.platformBaseUrl + "/oauth/token/refresh";
    revokeEndpoint = settings.platformBaseUrl + "/oauth/token/revoke";
    meEndpoint = settings.platformBaseUrl + "/api/v1/me";
    mobileRedirectUri = settings.redirectUri;
    loopbackRedirectAnyPort = settings.loopbackRedirectAnyPort;
    if (const auto redirect = Url::Parse(mobileRedirectUri); redirect && redirect->IsLoopback())
        pcRedirectUri = mobileRedirectUri;
}

TavrimoAuthManager::~TavrimoAuthManager() = default;

void TavrimoAuthManager::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    cacheFilePath = Paths::Data() / cacheFileName;
    LoadCache();
    HydrateFromCache();
    if (!cache.refreshToken.empty()) {
        StartRoutine(AutoRefreshOnStartRoutine());
        StartRoutine(PeriodicTokenRefreshLoop());
    }
    deepLinks = std::make_unique<DeepLinks>();
    if (const auto link = DeepLinks::FindIn(Application::Current().arguments)) OnDeepLinkActivated(*link);
}

void TavrimoAuthManager::OnFrame() {
    if (const auto link = deepLinks ? deepLinks->Poll() : std::nullopt) OnDeepLinkActivated(*link);
    if (auto redirect = listener ? listener->Poll() : std::nullopt) TakeRedirect(*std::move(redirect));
    if (waitingBrowser && Time::RealNow() >= waitingBrowserDeadline) AnswerWaitingBrowser(false);
}

std::string TavrimoAuthManager::GetDisplayName() const {
    if (cache.user && !cache.user->name.empty()) return cache.user->name;
    if (cache.user && !cache.user->username.empty()) return cache.user->username;
    return guestMode ? "Guest" : "Not signed in";
}

std::string TavrimoAuthManager::GetStatusLabel() const {
    if (guestMode) return "Guest mode active";
    if (!isSignedIn) return "Signed out";
    return cache.user && cache.user->is_online ? "Online" : "Signed in";
}

/// The player need not wait for a platform that may not answer: the session ends here at once, and the revocations
/// follow in the background.
void TavrimoAuthManager::SignOut() {
    if (isBusy) return;
    std::string refreshToken = cache.refreshToken, accessToken = cache.accessToken;
    ReplaceSession({});
    OnAuthStateChanged.Raise();
    StartRoutine(RevokeSessionRoutine(refreshCall, std::move(refreshToken), std::move(accessToken)));
}

void TavrimoAuthManager::EnterGuestMode() {
    signInProblem.clear();
    ReplaceSession({.user = cache.user, .guestMode = true});
    OnAuthStateChanged.Raise();
}

void TavrimoAuthManager::ClearSessionAndInvalidateCache() {
    Log::Warning("[TavrimoAuth] Clearing cached session credentials due to authentication failure or expiration.");
    ReplaceSession({});
    OnAuthStateChanged.Raise();
}

void TavrimoAuthManager::EndBusySpell() {
    isBusy = false;
    OnAuthStateChanged.Raise();
}

void TavrimoAuthManager::ReplaceSession(TavrimoAuthCacheData session) {
    cache = std::move(session);
    SaveCache();
    HydrateFromCache();
}

void TavrimoAuthManager::LoadCache() {
    if (std::optional<TavrimoAuthCacheData> stored = ReadStoredSession()) cache = *std::move(stored);
    storedRefreshToken = cache.refreshToken;
}

std::optional<TavrimoAuthCacheData> TavrimoAuthManager::ReadStoredSession() const {
    const Result<std::string> text = Files::Read(cacheFilePath);
    if (!text) return std::nullopt;
    Result<TavrimoAuthCacheData> stored = FromJson<TavrimoAuthCacheData>(*text);
    if (!stored) return std::nullopt;
    stored->accessToken = UnprotectToken(stored->accessToken);
    stored->refreshToken = UnprotectToken(stored->refreshToken);
    return *std::move(stored);
}

void TavrimoAuthManager::HydrateFromCache() {
    guestMode = cache.guestMode;
    isSignedIn = !cache.accessToken.empty() && cache.user && !guestMode;
    HandTokenToBridge();
}

void TavrimoAuthManager::SaveCache() {
    TavrimoAuthCacheData stored = cache;
    stored.accessToken = ProtectToken(cache.accessToken);
    stored.refreshToken = ProtectToken(cache.refreshToken);
    // The session in memory stands, and the next save tries again.
    if (Files::Write(cacheFilePath, ToJson(stored, JsonStyle::Indented), Files::Access::OwnerOnly))
        storedRefreshToken = cache.refreshToken;
}

void TavrimoAuthManager::HandTokenToBridge() const {
    if (TavrimoGameBridge* bridge = TavrimoGameBridge::Instance()) bridge->SetAccessToken(AccessToken());
}

}  // namespace gravlin::TavrimoIntegration
