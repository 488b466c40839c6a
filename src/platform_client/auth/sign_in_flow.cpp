#include <fmt/core.h>

#include <system_error>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/net/loopback_listener.h"
#include "platform/os/browser.h"
#include "platform/os/deep_links.h"
#include "platform/scene/time.h"
#include "platform/ui/text/utf8.h"
#include "platform_client/auth/pkce.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr const char* kDeepLinkScheme = "gravlin://";
constexpr const char* kBackToTheGame = "You can return to Gravlin.";
constexpr size_t kMaxDescriptionBytes = 200;

std::string ReturnPage(std::string_view heading, std::string_view line) {
    return fmt::format(
        "<html><body style='font-family: sans-serif; text-align: center; margin-top: 20%;'><h3>{}</h3><p>{}</p>"
        "<script>window.close();</script></body></html>",
        heading, line);
}

/// The platform's own words, as one short line of the characters that an error and its description may hold:
/// printable ASCII but for the double quote and the backslash. A control character reads as a space; any other
/// character, and each broken UTF-8 sequence (a leading byte and the continuation bytes after it), as one "?".
std::string PlainLine(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const size_t before = text.size();
        const char32_t character = TakeCharacter(text);
        const bool oneByte = before - text.size() == 1;
        if (oneByte && character >= 0x20 && character < 0x7F && character != '"' && character != '\\') {
            line += static_cast<char>(character);
        } else {
            line += oneByte && (character < 0x20 || character == 0x7F) ? ' ' : '?';
        }
    }
    return TruncateUtf8(Trim(line), kMaxDescriptionBytes);
}

std::string OutcomePage(bool signedIn) {
    return signedIn ? ReturnPage("Authentication complete.", kBackToTheGame)
                    : ReturnPage("The sign-in did not go through.", "Gravlin shows why. You can return to it.");
}

std::string StillSigningInPage() {
    return ReturnPage("Gravlin is still signing in.", "It shows how the sign-in ends. You can return to it.");
}

/// Why the platform would not give tokens for the code, in its own words where it gives any.
std::string ExchangeProblem(const HttpResponse& response, bool refused) {
    const std::string reason = PlainLine(RefusalReasonIn(response.body));
    return (refused ? "Sign-in refused: " : "Sign-in failed: ") + (reason.empty() ? response.error : reason);
}

}  // namespace

void TavrimoAuthManager::BeginSignIn() {
    if (!isBusy) StartRoutine(SignInRoutine());
}

Routine TavrimoAuthManager::SignInRoutine() {
    isBusy = true;
    signInProblem.clear();
    signInCancelled = false;
    callbackReceived = false;
    callbackCode.clear();
    callbackState.clear();
    callbackError.clear();
    callbackErrorDescription.clear();
    pendingVerifier = CreateCodeVerifier();
    pendingChallenge = CreateCodeChallenge(pendingVerifier);
    pendingState = CreateStateToken();
    pendingRedirectUri = GetActiveRedirectUri();

    if (const Status ready = PrepareForRedirect(); !ready) {
        signInProblem = ready.Error();
    } else {
        signInAddress = BuildAuthorizationUrl();
        Log::Info("[TavrimoAuth] Waiting for the sign-in page: {}", BuildAuthorizationUrl(true));
        // A player who has a browser that the opener could not start can still open the address in it by hand, so
        // the sign-in waits on.
        const auto browserFailed = [this](const std::string& why) {
            Log::Warning("[TavrimoAuth] Could not open the sign-in page, which waits to be opened by hand: {}", why);
            signInProblem = "Could not open a browser: " + why;
        };
        const Result<Browser::Opening> opened = Browser::Open(signInAddress);
        if (!opened) browserFailed(opened.Error());
        OnAuthStateChanged.Raise();
        const double deadline = Time::RealNow() + authTimeoutSeconds;
        co_await Until([&] {
            if (const auto failure = opened && signInProblem.empty() ? opened->Failure() : std::nullopt) {
                browserFailed(*failure);
                OnAuthStateChanged.Raise();
            }
            return callbackReceived || !callbackError.empty() || signInCancelled || Time::RealNow() >= deadline;
        });
        signInProblem = EndingOfTheWait();
    }
    StopListener();
    signInAddress.clear();
    if (!signInProblem.empty()) Log::Warning("[TavrimoAuth] Sign-in ended: {}", signInProblem);
    // The address is of no more use, and a platform that is slow to take the code must not leave it on the panel.
    OnAuthStateChanged.Raise();

    if (signInProblem.empty() && callbackReceived) co_await ExchangeCodeForToken(callbackCode, pendingVerifier);
    AnswerWaitingBrowser(true);
    EndBusySpell();
}

/// A copy of the game that cannot receive the redirect must not send the player to the browser for it.
Status TavrimoAuthManager::PrepareForRedirect() {
    if (pendingRedirectUri == pcRedirectUri) {
        if (const Status listening = StartListener(); !listening) return listening;
        pendingRedirectUri = listener->Prefix();
    } else if (pendingRedirectUri.starts_with(kDeepLinkScheme) && deepLinks && !deepLinks->IsReceiving()) {
        return Failure{"Another copy of Gravlin receives the sign-in: sign in there, or close it and try again"};
    }
    return {};
}

/// Empty when the wait ended with a code for this sign-in.
std::string TavrimoAuthManager::EndingOfTheWait() const {
    const bool answered = callbackReceived || !callbackError.empty();
    if (answered && callbackState != pendingState) return "The browser answered another sign-in: try again";
    if (callbackError == "access_denied")
        return callbackErrorDescription.empty() ? "Sign-in cancelled"
                                                : "Sign-in cancelled: " + callbackErrorDescription;
    if (!callbackError.empty())
        return "Sign-in refused: " + (callbackErrorDescription.empty() ? callbackError : callbackErrorDescription);
    if (answered) return "";
    if (signInCancelled) return "Sign-in cancelled";
    return "The sign-in timed out";
}

/// A code for this sign-in holds its browser until the platform has taken the code or refused it, so that the page it
/// is shown says how the sign-in ended.
void TavrimoAuthManager::TakeRedirect(LoopbackRequest request) {
    OnDeepLinkActivated(request.Address());
    if (const std::optional<std::string> page = LoopbackPage(request.Address())) return request.Answer(*page);
    waitingBrowser = std::make_unique<LoopbackRequest>(std::move(request));
    waitingBrowserDeadline = Time::RealNow() + browserAnswerSeconds;
}

void TavrimoAuthManager::AnswerWaitingBrowser(bool signInOver) {
    if (!waitingBrowser) return;
    waitingBrowser->Answer(signInOver ? OutcomePage(HasValidSession() && signInProblem.empty()) : StillSigningInPage());
    waitingBrowser.reset();
}

/// What the browser shows when it comes back to the game: what the game makes of the answer it brings, or none while
/// the code that it brings is yet to be exchanged.
std::optional<std::string> TavrimoAuthManager::LoopbackPage(const std::string& address) const {
    const size_t queryStart = address.find('?');
    const std::string query = queryStart == std::string::npos ? "" : address.substr(queryStart);
    const std::string error = PlainLine(GetQueryValue(query, "error"));
    const bool answered = !error.empty() || !GetQueryValue(query, "code").empty();
    if (answered && GetQueryValue(query, "state") != pendingState)
        return ReturnPage("This answer belongs to another sign-in.",
                          "Gravlin did not take it: start the sign-in again in the game.");
    if (error == "access_denied") return ReturnPage("Sign-in cancelled.", kBackToTheGame);
    if (!error.empty()) return ReturnPage("Sign-in refused.", "Gravlin shows the reason. You can return to it.");
    if (!answered)
        return ReturnPage("This address brought no answer.", "The sign-in in Gravlin waits for the platform's.");
    // The browser may come back with the code again, as on a reload, while the first visit waits.
    if (waitingBrowser) return StillSigningInPage();
    return std::nullopt;
}

/// The log is given the address without the values that tie the page to this sign-in.
std::string TavrimoAuthManager::BuildAuthorizationUrl(bool forTheLog) const {
    constexpr std::string_view kHidden = "hidden";
    return authorizationEndpoint + "?" +
           Url::Form({{"response_type", "code"},
                      {"client_id", clientId},
                      {"redirect_uri", pendingRedirectUri},
                      {"scope", scopes},
                      {"state", forTheLog ? kHidden : std::string_view(pendingState)},
                      {"code_challenge", forTheLog ? kHidden : std::string_view(pendingChallenge)},
                      {"code_challenge_method", "S256"}});
}

void TavrimoAuthManager::OnDeepLinkActivated(const std::string& url) {
    const size_t queryStart = url.find('?');
    Log::Info("[TavrimoAuth] Deep link activated: {}", url.substr(0, queryStart));
    if (queryStart == std::string::npos) return;
    const std::string query = url.substr(queryStart);
    callbackCode = GetQueryValue(query, "code");
    callbackState = GetQueryValue(query, "state");
    callbackError = PlainLine(GetQueryValue(query, "error"));
    // The platform's words come form-encoded, with "+" for a space.
    callbackErrorDescription = PlainLine(GetQueryValue(ReplaceAll(query, "+", "%20"), "error_description"));
    if (!callbackCode.empty() && callbackError.empty()) callbackReceived = true;
}

Routine TavrimoAuthManager::ExchangeCodeForToken(std::string code, std::string codeVerifier) {
    const std::string form = Url::Form({{"grant_type", "authorization_code"},
                                        {"client_id", clientId},
                                        {"code", code},
                                        {"redirect_uri", pendingRedirectUri},
                                        {"code_verifier", codeVerifier}});
    Log::Info("[TavrimoAuth] Exchanging code...");
    const HttpResponse response = co_await Http::Send(ClientForm(tokenEndpoint, form));
    if (!response.Succeeded()) {
        LogFailure("Token Exchange", response);
        signInProblem = ExchangeProblem(response, IsRefusal(response));
    } else if (!ApplyTokenResponse(response.body)) {
        Log::Error("[TavrimoAuth] Token parsing failed or access_token is empty.");
        signInProblem = "Sign-in failed: the platform's answer held no token";
    } else {
        co_return co_await FetchProfileRoutine(true);
    }
    Log::Warning("[TavrimoAuth] Sign-in ended: {}", signInProblem);
    EndBusySpell();
}

void TavrimoAuthManager::RefreshProfile() {
    if (!isBusy && !AccessToken().empty()) StartRoutine(FetchProfileRoutine());
}

Routine TavrimoAuthManager::FetchProfileRoutine(bool signingIn) {
    const std::string token = AccessToken();
    if (token.empty()) {
        Log::Error("[TavrimoAuth] FetchProfile cancelled: Access Token is empty.");
        co_return EndBusySpell();
    }
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(meEndpoint).WithBearer(token));
    // An answer about a session that the player has left meanwhile must not sign them back in.
    const std::string problem = AccessToken() == token ? TakeProfile(response) : "";
    if (signingIn && !problem.empty()) {
        signInProblem = problem;
        Log::Warning("[TavrimoAuth] Sign-in ended: {}", signInProblem);
    }
    EndBusySpell();
}

std::string TavrimoAuthManager::TakeProfile(const HttpResponse& response) {
    if (!response.Succeeded()) {
        LogFailure("Profile Fetch", response);
        if (response.status == 401 || response.status == 403) ClearSessionAndInvalidateCache();
        return "Sign-in failed: the platform gave no profile: " + response.error;
    }
    Log::Info("[TavrimoAuth] Raw Profile Response JSON: {}", response.body);
    const Result<TavrimoOAuthMeResponse> profile = FromJson<TavrimoOAuthMeResponse>(response.body);
    if (!profile || !profile->user) {
        Log::Error("[TavrimoAuth] Profile parsing failed.");
        return "Sign-in failed: the platform's profile could not be read";
    }
    // Another copy of the game may have renewed the session meanwhile, and its tokens must not be written over.
    if (const std::optional<TavrimoAuthCacheData> stored = ReadStoredSession(); stored && RenewsThisSession(*stored))
        TakeTokensOf(*stored);
    cache.user = profile->user;
    isSignedIn = true;
    guestMode = false;
    SaveCache();
    if (TavrimoGameBridge* bridge = TavrimoGameBridge::Instance()) bridge->RequestBackgroundSync();
    return "";
}

Status TavrimoAuthManager::StartListener() {
    StopListener();
    // Another copy of the game, or any other program, may hold the port; a platform that takes a loopback redirect on
    // any port takes one on a free port as well, while any other would refuse it.
    const LoopbackListener::Port port =
        loopbackRedirectAnyPort ? LoopbackListener::Port::AnyWhenTaken : LoopbackListener::Port::Exact;
    try {
        listener = std::make_unique<LoopbackListener>(pcRedirectUri, port);
        Log::Info("[TavrimoAuth] PC Loopback listening on {}", listener->Prefix());
        return {};
    } catch (const std::system_error& error) {
        Log::Warning("[TavrimoAuth] Local loopback failed to start (port in use or ACL block): {}", error.what());
        if (error.code() != std::errc::address_in_use)
            return Failure{"Could not listen for the browser's answer on " + pcRedirectUri};
        return Failure{fmt::format("The sign-in's port {} is taken: close what holds it and try again",
                                   Url::Parse(pcRedirectUri)->port)};
    }
}

void TavrimoAuthManager::StopListener() {
    listener.reset();
}

}  // namespace gravlin::TavrimoIntegration
