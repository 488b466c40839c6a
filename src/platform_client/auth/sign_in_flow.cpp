#include <system_error>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/net/loopback_listener.h"
#include "platform/os/browser.h"
#include "platform/scene/time.h"
#include "platform_client/auth/pkce.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr const char* kReturnPage =
    "<html><body style='font-family: sans-serif; text-align: center; margin-top: 20%;'><h3>Authentication "
    "complete.</h3><p>You can return to Gravlin.</p><script>window.close();</script></body></html>";

}  // namespace

void TavrimoAuthManager::BeginSignIn() {
    if (!isBusy) StartRoutine(SignInRoutine());
}

Routine TavrimoAuthManager::SignInRoutine() {
    isBusy = true;
    callbackReceived = false;
    callbackCode.clear();
    callbackState.clear();
    pendingVerifier = CreateCodeVerifier();
    pendingChallenge = CreateCodeChallenge(pendingVerifier);
    pendingState = CreateStateToken();

    if (GetActiveRedirectUri() == pcRedirectUri) StartListener();
    if (const Status opened = Browser::Open(BuildAuthorizationUrl())) {
        const double deadline = Time::RealNow() + authTimeoutSeconds;
        co_await Until([&] { return callbackReceived || Time::RealNow() >= deadline; });
    } else {
        Log::Error("[TavrimoAuth] Could not open the sign-in page: {}", opened.Error());
    }
    StopListener();

    if (callbackReceived && callbackState == pendingState) co_await ExchangeCodeForToken(callbackCode, pendingVerifier);
    EndBusySpell();
}

std::string TavrimoAuthManager::BuildAuthorizationUrl() const {
    return authorizationEndpoint + "?" +
           Url::Form({{"response_type", "code"},
                      {"client_id", clientId},
                      {"redirect_uri", GetActiveRedirectUri()},
                      {"scope", scopes},
                      {"state", pendingState},
                      {"code_challenge", pendingChallenge},
                      {"code_challenge_method", "S256"}});
}

void TavrimoAuthManager::OnDeepLinkActivated(const std::string& url) {
    const size_t queryStart = url.find('?');
    Log::Info("[TavrimoAuth] Deep link activated: {}", url.substr(0, queryStart));
    if (queryStart == std::string::npos) return;
    callbackCode = GetQueryValue(url.substr(queryStart), "code");
    callbackState = GetQueryValue(url.substr(queryStart), "state");
    if (!callbackCode.empty()) callbackReceived = true;
}

Routine TavrimoAuthManager::ExchangeCodeForToken(std::string code, std::string codeVerifier) {
    const std::string form = Url::Form({{"grant_type", "authorization_code"},
                                        {"client_id", clientId},
                                        {"code", code},
                                        {"redirect_uri", GetActiveRedirectUri()},
                                        {"code_verifier", codeVerifier}});
    Log::Info("[TavrimoAuth] Exchanging code...");
    const HttpResponse response = co_await Http::Send(ClientForm(tokenEndpoint, form));
    if (!response.Succeeded()) {
        LogFailure("Token Exchange", response);
    } else if (!ApplyTokenResponse(response.body)) {
        Log::Error("[TavrimoAuth] Token parsing failed or access_token is empty.");
    } else {
        co_return co_await FetchProfileRoutine();
    }
    EndBusySpell();
}

void TavrimoAuthManager::RefreshProfile() {
    if (!isBusy && !AccessToken().empty()) StartRoutine(FetchProfileRoutine());
}

Routine TavrimoAuthManager::FetchProfileRoutine() {
    const std::string token = AccessToken();
    if (token.empty()) {
        Log::Error("[TavrimoAuth] FetchProfile cancelled: Access Token is empty.");
        co_return EndBusySpell();
    }
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(meEndpoint).WithBearer(token));
    // An answer about a session that the player has left meanwhile must not sign them back in.
    if (AccessToken() == token) TakeProfile(response);
    EndBusySpell();
}

void TavrimoAuthManager::TakeProfile(const HttpResponse& response) {
    if (!response.Succeeded()) {
        LogFailure("Profile Fetch", response);
        if (response.status == 401 || response.status == 403) ClearSessionAndInvalidateCache();
        return;
    }
    Log::Info("[TavrimoAuth] Raw Profile Response JSON: {}", response.body);
    const Result<TavrimoOAuthMeResponse> profile = FromJson<TavrimoOAuthMeResponse>(response.body);
    if (!profile || !profile->user) return Log::Error("[TavrimoAuth] Profile parsing failed.");
    cache.user = profile->user;
    isSignedIn = true;
    guestMode = false;
    SaveCache();
    if (TavrimoGameBridge* bridge = TavrimoGameBridge::Instance()) bridge->RequestBackgroundSync();
}

void TavrimoAuthManager::StartListener() {
    StopListener();
    try {
        listener = std::make_unique<LoopbackListener>(pcRedirectUri, kReturnPage);
        Log::Info("[TavrimoAuth] PC Loopback listening on {}", pcRedirectUri);
    } catch (const std::system_error& error) {
        Log::Warning("[TavrimoAuth] Local loopback failed to start (port in use or ACL block): {}", error.what());
    }
}

void TavrimoAuthManager::StopListener() {
    listener.reset();
}

}  // namespace gravlin::TavrimoIntegration
