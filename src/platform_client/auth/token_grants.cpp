#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/utc.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform_client/auth/tavrimo_auth_manager.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr int kStartUpBufferMinutes = 5;
constexpr int kPeriodicBufferMinutes = 10;
constexpr float kExpiryCheckSeconds = 60;

/// The platform has refused the refresh token itself, as opposed to being away.
bool IsRejection(const HttpResponse& response) {
    return response.status == 400 || response.status == 401 || response.status == 403;
}

}  // namespace

Routine TavrimoAuthManager::AutoRefreshOnStartRoutine() {
    if (!IsTokenExpiringSoon(kStartUpBufferMinutes)) {
        Log::Info("[TavrimoAuth] Cached token still valid (expires at: {}).", cache.expiresAtUtc);
        co_return;
    }
    Log::Info("[TavrimoAuth] Token expired or expiring soon on startup. Auto-refreshing in background...");
    co_await RefreshTokenRoutine();
}

Routine TavrimoAuthManager::PeriodicTokenRefreshLoop() {
    while (true) {
        co_await Seconds(kExpiryCheckSeconds);
        if (!isSignedIn || guestMode || cache.refreshToken.empty() || !IsTokenExpiringSoon(kPeriodicBufferMinutes))
            continue;
        Log::Info("[TavrimoAuth] Token approaching expiration. Refreshing silently in background...");
        co_await RefreshTokenRoutine();
    }
}

bool TavrimoAuthManager::IsTokenExpiringSoon(int bufferMinutes) const {
    if (AccessToken().empty()) return true;
    const std::optional<UtcTime> expiry = ParseUtc(cache.expiresAtUtc);
    return expiry && UtcNow() + std::chrono::minutes(bufferMinutes) >= *expiry;
}

/// A refresh request on its way, and, once someone has taken its answer, whether that brought a token.
struct TavrimoAuthManager::RefreshCall {
    RefreshCall(HttpRequest request, std::string offered) : call(std::move(request)), offered(std::move(offered)) {}

    HttpCall call;
    std::string offered;  ///< the refresh token that it spends
    std::optional<bool> tookToken;
};

Routine TavrimoAuthManager::RefreshTokenRoutine() {
    if (cache.refreshToken.empty()) {
        Log::Warning("[TavrimoAuth] Cannot refresh token: no refresh_token stored in cache.");
        co_return ClearSessionAndInvalidateCache();
    }
    Log::Info("[TavrimoAuth] Refreshing access token via {}...", GetRefreshEndpoint());
    co_await AwaitRefresh(JoinOrStartRefresh());
}

bool TavrimoAuthManager::TryRefreshTokenBlocking() {
    if (cache.refreshToken.empty()) {
        ClearSessionAndInvalidateCache();
        return false;
    }
    const std::shared_ptr<RefreshCall> refresh = JoinOrStartRefresh();
    if (refresh->call.WaitFor(Http::kBlockingTimeoutSeconds)) return TakeRefreshAnswer(refresh, true);
    // The platform may yet honour it, and then only its answer holds a refresh token that is still good.
    StartRoutine(AwaitRefresh(refresh));
    LogFailure("Blocking Token Refresh", {.error = "Timeout was reached"});
    return false;
}

std::shared_ptr<TavrimoAuthManager::RefreshCall> TavrimoAuthManager::JoinOrStartRefresh() {
    if (!refreshCall || refreshCall->offered != cache.refreshToken)
        refreshCall = std::make_shared<RefreshCall>(RefreshRequest(), cache.refreshToken);
    return refreshCall;
}

Routine TavrimoAuthManager::AwaitRefresh(std::shared_ptr<RefreshCall> refresh) {
    co_await Until([&] { return refresh->tookToken || refresh->call.IsDone(); });
    TakeRefreshAnswer(refresh, false);
}

/// The first to take the answer applies it; any later one only learns whether it brought a token.
bool TavrimoAuthManager::TakeRefreshAnswer(const std::shared_ptr<RefreshCall>& refresh, bool blocking) {
    if (refresh->tookToken) return *refresh->tookToken;
    refresh->tookToken = false;
    if (refreshCall == refresh) refreshCall.reset();
    const HttpResponse response = refresh->call.TakeResponse();
    // The player may have signed out or in meanwhile; the answer must not bring the old session back, or end a new one.
    if (cache.refreshToken != refresh->offered) return false;

    if (!response.Succeeded()) {
        HandleFailedRefresh(blocking ? "Blocking Token Refresh" : "Token Refresh", response);
    } else if (ApplyTokenResponse(response.body)) {
        refresh->tookToken = true;
        Log::Info("[TavrimoAuth] {}", blocking ? "Blocking Token Refresh succeeded!" : "Token refreshed successfully");
        OnAuthStateChanged.Raise();
    } else {
        if (!blocking) Log::Error("[TavrimoAuth] Token refresh parsing failed or access_token is empty.");
        ClearSessionAndInvalidateCache();
    }
    return *refresh->tookToken;
}

void TavrimoAuthManager::HandleFailedRefresh(std::string_view what, const HttpResponse& response) {
    LogFailure(what, response);
    if (IsRejection(response)) ClearSessionAndInvalidateCache();
}

Routine TavrimoAuthManager::RevokeTokenRoutine(std::string token, std::string typeHint) {
    const std::string form =
        typeHint.empty() ? Url::Form({{"token", token}, {"client_id", clientId}})
                         : Url::Form({{"token", token}, {"token_type_hint", typeHint}, {"client_id", clientId}});
    const HttpResponse response = co_await Http::Send(ClientForm(revokeEndpoint, form));
    // Signing out goes on regardless, but a token that the platform did not revoke is still good there.
    if (!response.Succeeded()) LogFailure(typeHint.empty() ? "Token Revocation" : "Refresh Token Revocation", response);
}

HttpRequest TavrimoAuthManager::RefreshRequest() const {
    return ClientForm(
        GetRefreshEndpoint(),
        Url::Form({{"grant_type", "refresh_token"}, {"client_id", clientId}, {"refresh_token", cache.refreshToken}}));
}

HttpRequest TavrimoAuthManager::ClientForm(const std::string& endpoint, const std::string& form) const {
    const std::string secret = clientSecret.empty() ? "" : "&" + Url::Form({{"client_secret", clientSecret}});
    return HttpRequest::PostForm(endpoint, form + secret);
}

/// False, with nothing changed, when the text holds no usable token.
bool TavrimoAuthManager::ApplyTokenResponse(const std::string& json) {
    const Result<TavrimoOAuthTokenResponse> grant = FromJson<TavrimoOAuthTokenResponse>(json);
    if (!grant || grant->access_token.empty()) return false;
    cache.accessToken = grant->access_token;
    if (!grant->refresh_token.empty()) cache.refreshToken = grant->refresh_token;
    cache.expiresAtUtc = FormatUtc(UtcNow() + std::chrono::seconds(std::max(1, grant->expires_in)));
    cache.guestMode = false;
    SaveCache();
    HandTokenToBridge();
    return true;
}

void TavrimoAuthManager::LogFailure(std::string_view what, const HttpResponse& response) const {
    // An error page may quote the request that caused it.
    std::string body = response.body;
    for (const std::string& secret :
         {cache.accessToken, cache.refreshToken, callbackCode, pendingVerifier, clientSecret})
        if (!secret.empty()) body = ReplaceAll(ReplaceAll(body, secret, "***"), Url::Escape(secret), "***");
    Log::Error("[TavrimoAuth] {} FAILED: {} | Response: {}", what, response.error, body);
}

}  // namespace gravlin::TavrimoIntegration
