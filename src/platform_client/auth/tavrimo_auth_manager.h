#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/singleton.h"
#include "platform_client/auth/auth_records.h"

namespace gravlin {
class DeepLinks;
class LoopbackListener;
class LoopbackRequest;
struct HttpRequest;
struct HttpResponse;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration {

/// The player's session with the platform: signing in through the browser, keeping the tokens fresh, signing out.
class TavrimoAuthManager : public Component, public Singleton<TavrimoAuthManager> {
public:
    /// The addresses and ids start as the deployment settings give them.
    TavrimoAuthManager();
    ~TavrimoAuthManager() override;

    std::string clientId;
    std::string clientSecret;
    std::string authorizationEndpoint;
    std::string tokenEndpoint;
    std::string refreshEndpoint;  ///< empty: `tokenEndpoint`
    std::string revokeEndpoint;
    std::string meEndpoint;
    std::string pcRedirectUri = "http://127.0.0.1:5008/callback/";  ///< listened on when it is the redirect address
    std::string mobileRedirectUri;                                  ///< the redirect address that the platform is given
    bool loopbackRedirectAnyPort = false;                           ///< a taken port may then give way to a free one
    std::string scopes = "profile.read profile.extended";
    float authTimeoutSeconds = 120;  ///< real time
    /// Real time, s: how long a browser that brought a code waits for the page that says how the sign-in ended.
    float browserAnswerSeconds = 10;
    std::string cacheFileName = "tavrimo_auth_cache.json";

    Event<> OnAuthStateChanged;

    bool IsBusy() const { return isBusy; }
    bool IsSignedIn() const { return isSignedIn; }
    bool GuestMode() const { return guestMode; }
    const std::string& AccessToken() const { return cache.accessToken; }
    /// Kept in guest mode.
    const std::optional<TavrimoOAuthUserDto>& CurrentUser() const { return cache.user; }
    bool HasValidSession() const { return !AccessToken().empty() && isSignedIn && !guestMode; }
    std::string GetDisplayName() const;
    std::string GetStatusLabel() const;
    std::string GetAvatarUrl() const { return cache.user ? cache.user->avatar_url : ""; }
    const std::string& GetActiveRedirectUri() const { return mobileRedirectUri; }
    /// The sign-in page's whole address while a sign-in waits for the browser, for a player to open by hand.
    const std::string& SignInAddress() const { return signInAddress; }
    /// In words for the player: while a sign-in waits, why the browser did not come up; after it, why it ended
    /// without a session, the platform's refusal of the code included. Empty otherwise.
    const std::string& SignInProblem() const { return signInProblem; }

    /// These three do nothing while busy.
    void BeginSignIn();
    /// At once here; the platform is told in the background.
    void SignOut();
    void RefreshProfile();
    void EnterGuestMode();
    /// Ends a sign-in that waits for the browser; does nothing otherwise.
    void CancelSignIn() { signInCancelled = isBusy && !signInAddress.empty(); }
    /// Holds up the frame until the platform answers, taking the answer of a refresh already under way; true when a
    /// new access token was taken.
    bool TryRefreshTokenBlocking();

    void OnDeepLinkActivated(const std::string& url);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override { StopListener(); }

    // tavrimo_auth_manager.cpp: the session and its file
    void LoadCache();
    /// As another copy of the game may have written it since.
    std::optional<TavrimoAuthCacheData> ReadStoredSession() const;
    void HydrateFromCache();
    void SaveCache();
    void ReplaceSession(TavrimoAuthCacheData session);
    void ClearSessionAndInvalidateCache();
    void HandTokenToBridge() const;
    void EndBusySpell();

    // token_grants.cpp: requests to the token endpoints
    struct RefreshCall;
    Routine AutoRefreshOnStartRoutine();
    Routine PeriodicTokenRefreshLoop();
    Routine RefreshTokenRoutine();
    std::shared_ptr<RefreshCall> JoinOrStartRefresh();
    void AdvanceRefresh(RefreshCall& refresh);
    bool RenewsThisSession(const TavrimoAuthCacheData& stored) const;
    void TakeTokensOf(const TavrimoAuthCacheData& stored);
    Routine AwaitRefresh(std::shared_ptr<RefreshCall> refresh);
    bool TakeRefreshAnswer(const std::shared_ptr<RefreshCall>& refresh, bool blocking);
    Routine RevokeSessionRoutine(std::shared_ptr<RefreshCall> underWay, std::string refreshToken,
                                 std::string accessToken);
    Routine RevokeTokenRoutine(std::string token, std::string typeHint, std::vector<std::string> hidden);
    bool IsTokenExpiringSoon(int bufferMinutes) const;
    /// The platform has refused the grant itself, as opposed to being away.
    static bool IsRefusal(const HttpResponse& response);
    const std::string& GetRefreshEndpoint() const { return refreshEndpoint.empty() ? tokenEndpoint : refreshEndpoint; }
    HttpRequest ClientForm(const std::string& endpoint, const std::string& form) const;
    HttpRequest RefreshRequest() const;
    bool ApplyTokenResponse(const std::string& json);
    /// `hidden`: secrets besides those that the manager holds, such as tokens that the session has let go of.
    void LogFailure(std::string_view what, const HttpResponse& response, std::vector<std::string> hidden = {}) const;

    // sign_in_flow.cpp: the browser, its redirect and the profile
    Routine SignInRoutine();
    Routine ExchangeCodeForToken(std::string code, std::string codeVerifier);
    /// `signingIn`: a failure is the sign-in's problem.
    Routine FetchProfileRoutine(bool signingIn = false);
    /// Empty when the profile was taken; else why not, in words for the player.
    std::string TakeProfile(const HttpResponse& response);
    Status PrepareForRedirect();
    std::string BuildAuthorizationUrl(bool forTheLog = false) const;
    std::string EndingOfTheWait() const;
    void TakeRedirect(LoopbackRequest request);
    std::optional<std::string> LoopbackPage(const std::string& address) const;
    /// Before the sign-in is over, the page says that it goes on.
    void AnswerWaitingBrowser(bool signInOver);
    Status StartListener();
    void StopListener();

    bool isBusy = false;
    bool isSignedIn = false;
    bool guestMode = false;
    TavrimoAuthCacheData cache;
    std::filesystem::path cacheFilePath;
    std::string storedRefreshToken;  ///< in the session file when this copy last read or wrote it
    /// The platform honours a refresh token once, so one refresh at a time is sent, and all who ask meanwhile share
    /// its answer.
    std::shared_ptr<RefreshCall> refreshCall;

    std::unique_ptr<DeepLinks> deepLinks;
    std::unique_ptr<LoopbackListener> listener;
    /// The browser that brought this sign-in's code, until the platform has taken the code or refused it.
    std::unique_ptr<LoopbackRequest> waitingBrowser;
    double waitingBrowserDeadline = 0;  ///< real time, s
    bool callbackReceived = false;
    std::string callbackCode;
    std::string callbackState;
    std::string callbackError;             ///< "error" of the last redirect: the platform ended the sign-in
    std::string callbackErrorDescription;  ///< its "error_description"
    bool signInCancelled = false;          ///< by the player, in the game
    std::string pendingRedirectUri;        ///< the redirect address of the running sign-in
    std::string pendingState;
    std::string pendingVerifier;
    std::string pendingChallenge;
    std::string signInAddress;
    std::string signInProblem;
};

}  // namespace gravlin::TavrimoIntegration
