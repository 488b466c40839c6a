#include <thread>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/utc.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/storage/file_lock.h"
#include "platform_client/auth/tavrimo_auth_manager.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr int kStartUpBufferMinutes = 5;
constexpr int kPeriodicBufferMinutes = 10;
constexpr float kExpiryCheckSeconds = 60;
/// How often a blocking refresh looks whether another copy has let go of the session.
constexpr auto kLockRetry = std::chrono::milliseconds(10);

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

bool TavrimoAuthManager::IsRefusal(const HttpResponse& response) {
    return response.status == 400 || response.status == 401 || response.status == 403;
}

bool TavrimoAuthManager::IsTokenExpiringSoon(int bufferMinutes) const {
    if (AccessToken().empty()) return true;
    const std::optional<UtcTime> expiry = ParseUtc(cache.expiresAtUtc);
    return expiry && UtcNow() + std::chrono::minutes(bufferMinutes) >= *expiry;
}

/// A refresh, from the moment it is asked for: it waits for the lock that the copies of the game on this data folder
/// share, reads the stored session again, and then takes the session that another copy has renewed meanwhile or sends
/// a request that spends the refresh token. The lock is held until what it brings is written.
struct TavrimoAuthManager::RefreshCall {
    RefreshCall(std::string offered, std::filesystem::path lockFile)
        : offered(std::move(offered)), lock(std::move(lockFile)) {}

    bool IsUnderWay() const { return call || renewedElsewhere || abandoned; }
    bool IsDone() const { return renewedElsewhere || abandoned || (call && call->IsDone()); }

    std::string offered;  ///< the refresh token that it spends
    FileLock lock;
    std::optional<HttpCall> call;
    std::optional<TavrimoAuthCacheData> renewedElsewhere;
    bool abandoned = false;                            ///< the session here changed before the lock came free
    std::optional<TavrimoOAuthTokenResponse> brought;  ///< the tokens of a granted refresh, for a sign-out to revoke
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
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<float>(Http::kBlockingTimeoutSeconds);
    while (!refresh->IsUnderWay() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kLockRetry);
        AdvanceRefresh(*refresh);
    }
    const float left = std::chrono::duration<float>(deadline - std::chrono::steady_clock::now()).count();
    if (refresh->IsDone() || (refresh->call && refresh->call->WaitFor(std::max(0.0f, left))))
        return TakeRefreshAnswer(refresh, true);
    // The platform may yet honour it, and then only its answer holds a refresh token that is still good.
    StartRoutine(AwaitRefresh(refresh));
    LogFailure("Blocking Token Refresh",
               {.error = refresh->call ? "Timeout was reached" : "Another copy of the game is refreshing the session"});
    return false;
}

std::shared_ptr<TavrimoAuthManager::RefreshCall> TavrimoAuthManager::JoinOrStartRefresh() {
    if (!refreshCall || refreshCall->offered != cache.refreshToken) {
        refreshCall = std::make_shared<RefreshCall>(cache.refreshToken, cacheFilePath.string() + ".lock");
        AdvanceRefresh(*refreshCall);
    }
    return refreshCall;
}

/// Goes as far as it can without waiting.
void TavrimoAuthManager::AdvanceRefresh(RefreshCall& refresh) {
    if (refresh.IsUnderWay()) return;
    if (const Result<bool> taken = refresh.lock.TryTake(); !taken) {
        Log::Warning("[TavrimoAuth] Refreshing without the other copies of the game knowing: {}", taken.Error());
    } else if (!*taken) {
        return;
    }
    if (cache.refreshToken != refresh.offered) {
        refresh.abandoned = true;
        return refresh.lock.Release();
    }
    // Spending the refresh token that another copy has spent already would end the sign-in for both.
    if (const std::optional<TavrimoAuthCacheData> stored = ReadStoredSession(); stored && RenewsThisSession(*stored)) {
        refresh.renewedElsewhere = stored;
        return;
    }
    refresh.call.emplace(RefreshRequest());
}

/// The same player's session, changed since this copy last read or wrote the file. A file that this copy failed to
/// write still holds a refresh token that it has spent itself, and that one must not be taken back.
bool TavrimoAuthManager::RenewsThisSession(const TavrimoAuthCacheData& stored) const {
    const auto idOf = [](const TavrimoAuthCacheData& session) { return session.user ? session.user->id : ""; };
    return !stored.guestMode && !stored.accessToken.empty() && !stored.refreshToken.empty() &&
           stored.refreshToken != cache.refreshToken && stored.refreshToken != storedRefreshToken &&
           idOf(stored) == idOf(cache);
}

void TavrimoAuthManager::TakeTokensOf(const TavrimoAuthCacheData& stored) {
    cache.accessToken = stored.accessToken;
    cache.refreshToken = storedRefreshToken = stored.refreshToken;
    cache.expiresAtUtc = stored.expiresAtUtc;
    HandTokenToBridge();
}

Routine TavrimoAuthManager::AwaitRefresh(std::shared_ptr<RefreshCall> refresh) {
    co_await Until([&] {
        AdvanceRefresh(*refresh);
        return refresh->tookToken || refresh->IsDone();
    });
    TakeRefreshAnswer(refresh, false);
}

/// The first to take the answer applies it; any later one only learns whether it brought a token.
bool TavrimoAuthManager::TakeRefreshAnswer(const std::shared_ptr<RefreshCall>& refresh, bool blocking) {
    if (refresh->tookToken) return *refresh->tookToken;
    refresh->tookToken = false;
    if (refreshCall == refresh) refreshCall.reset();
    std::optional<HttpResponse> response;
    if (refresh->call) {
        response = refresh->call->TakeResponse();
        const Result<TavrimoOAuthTokenResponse> grant = FromJson<TavrimoOAuthTokenResponse>(response->body);
        if (response->Succeeded() && grant && !grant->access_token.empty()) refresh->brought = *grant;
    }
    // The player may have signed out or in meanwhile; the answer must not bring the old session back, or end a new one.
    if (refresh->abandoned || cache.refreshToken != refresh->offered) {
        refresh->lock.Release();
        return false;
    }

    bool clear = false;
    if (refresh->renewedElsewhere) {
        TakeTokensOf(*refresh->renewedElsewhere);
        refresh->tookToken = true;
        Log::Info("[TavrimoAuth] Took the session that another copy of the game renewed");
    } else if (!response->Succeeded()) {
        LogFailure(blocking ? "Blocking Token Refresh" : "Token Refresh", *response);
        clear = IsRefusal(*response);
    } else if (ApplyTokenResponse(response->body)) {
        refresh->tookToken = true;
        Log::Info("[TavrimoAuth] {}", blocking ? "Blocking Token Refresh succeeded!" : "Token refreshed successfully");
    } else {
        if (!blocking) Log::Error("[TavrimoAuth] Token refresh parsing failed or access_token is empty.");
        clear = true;
    }
    // What it renewed is written by now, so the next copy to refresh reads it; and whoever hears of the change below
    // may refresh again at once.
    refresh->lock.Release();
    if (clear) ClearSessionAndInvalidateCache();
    if (*refresh->tookToken) OnAuthStateChanged.Raise();
    return *refresh->tookToken;
}

Routine TavrimoAuthManager::RevokeSessionRoutine(std::shared_ptr<RefreshCall> underWay, std::string refreshToken,
                                                 std::string accessToken) {
    // A refresh under way may yet replace the tokens at the platform, and then those are the ones to revoke.
    if (underWay) {
        co_await AwaitRefresh(underWay);
        if (underWay->brought) {
            accessToken = underWay->brought->access_token;
            if (!underWay->brought->refresh_token.empty()) refreshToken = underWay->brought->refresh_token;
        }
    }
    // Together, so that a platform that does not answer holds them up once rather than one after the other. The session
    // no longer holds them, so the log is told to hide both, which an error page may quote.
    const std::vector<std::string> hidden{refreshToken, accessToken};
    if (!refreshToken.empty()) StartRoutine(RevokeTokenRoutine(refreshToken, "refresh_token", hidden));
    if (!accessToken.empty()) StartRoutine(RevokeTokenRoutine(accessToken, "", hidden));
}

Routine TavrimoAuthManager::RevokeTokenRoutine(std::string token, std::string typeHint,
                                               std::vector<std::string> hidden) {
    const std::string form =
        typeHint.empty() ? Url::Form({{"token", token}, {"client_id", clientId}})
                         : Url::Form({{"token", token}, {"token_type_hint", typeHint}, {"client_id", clientId}});
    const HttpResponse response = co_await Http::Send(ClientForm(revokeEndpoint, form));
    // Signing out goes on regardless, but a token that the platform did not revoke is still good there.
    if (!response.Succeeded())
        LogFailure(typeHint.empty() ? "Token Revocation" : "Refresh Token Revocation", response, hidden);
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

void TavrimoAuthManager::LogFailure(std::string_view what, const HttpResponse& response,
                                    std::vector<std::string> hidden) const {
    // An error page may quote the request that caused it.
    std::string body = response.body;
    hidden.insert(hidden.end(), {cache.accessToken, cache.refreshToken, callbackCode, pendingVerifier, clientSecret});
    for (const std::string& secret : hidden)
        if (!secret.empty()) body = ReplaceAll(ReplaceAll(body, secret, "***"), Url::Escape(secret), "***");
    Log::Error("[TavrimoAuth] {} FAILED: {} | Response: {}", what, response.error, body);
}

}  // namespace gravlin::TavrimoIntegration
