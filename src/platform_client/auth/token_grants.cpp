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

Routine TavrimoAuthManager::RefreshTokenRoutine() {
    const std::string offered = cache.refreshToken;
    if (offered.empty()) {
        Log::Warning("[TavrimoAuth] Cannot refresh token: no refresh_token stored in cache.");
        co_return ClearSessionAndInvalidateCache();
    }
    Log::Info("[TavrimoAuth] Refreshing access token via {}...", GetRefreshEndpoint());
    const HttpResponse response = co_await Http::Send(RefreshRequest());
    // The player may have signed out meanwhile; the answer must not bring the old session back, or end a new one.
    if (cache.refreshToken != offered) co_return;

    if (!response.Succeeded()) {
        HandleFailedRefresh("Token Refresh", response);
    } else if (ApplyTokenResponse(response.body)) {
        Log::Info("[TavrimoAuth] Token refreshed successfully");
        OnAuthStateChanged.Raise();
    } else {
        Log::Error("[TavrimoAuth] Token refresh parsing failed or access_token is empty.");
        ClearSessionAndInvalidateCache();
    }
}

bool TavrimoAuthManager::TryRefreshTokenBlocking() {
    if (!cache.refreshToken.empty()) {
        const HttpResponse response = Http::SendBlocking(RefreshRequest());
        if (!response.Succeeded()) {
            HandleFailedRefresh("Blocking Token Refresh", response);
            return false;
        }
        if (ApplyTokenResponse(response.body)) {
            OnAuthStateChanged.Raise();
            Log::Info("[TavrimoAuth] Blocking Token Refresh succeeded!");
            return true;
        }
    }
    ClearSessionAndInvalidateCache();
    return false;
}

void TavrimoAuthManager::HandleFailedRefresh(std::string_view what, const HttpResponse& response) {
    LogFailure(what, response);
    if (IsRejection(response)) ClearSessionAndInvalidateCache();
}

Routine TavrimoAuthManager::RevokeTokenRoutine(std::string token) {
    const std::string form = Url::Form({{"token", token}, {"client_id", clientId}});
    co_await Http::Send(ClientForm(revokeEndpoint, form));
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
