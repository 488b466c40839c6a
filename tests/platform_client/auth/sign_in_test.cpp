/*
 * Drives sign-in through a manager in a scene: PKCE values, the redirect to a loopback listener or
 * a deep link, the code exchange, the stored session, refresh, profile and sign-out. SignInTest
 * talks to the local services, which really issue, rotate and revoke tokens; RefreshTest and
 * CodeExchangeTest set the platform's answers through a FaultyService. A session file is written
 * before the manager that is to read it starts, and the browser is replaced before BeginSignIn.
 * Tests then run frames in real time until the manager settles, and compare its memory with the
 * file, which copies of the game share.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <thread>

#include "platform/core/crypto.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/net/sockets.h"
#include "platform/net/url.h"
#include "platform/os/browser.h"
#include "platform/os/child_process.h"
#include "platform/os/deep_links.h"
#include "platform/os/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform_client/auth/pkce.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/protected_token.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"
#include "support/local_services.h"
#include "support/unwritable_file.h"
#include "support/virtual_display.h"
#include "support/waits.h"

namespace gravlin::TavrimoIntegration {
namespace {

using Fault = FaultyService::Response::Fault;

constexpr const char* kRefreshToken = "refresh-1f2e3d";
constexpr const char* kAccessToken = "access-9a8b7c";

std::filesystem::path SessionFile() {
    return Paths::Data() / "tavrimo_auth_cache.json";
}

TavrimoAuthCacheData StoredSession() {
    const Result<std::string> text = Files::Read(SessionFile());
    // A missing or malformed file gives an empty session, so a test sees empty tokens and no user
    // instead of failing here. The tokens come as the file has them, sealed if the game wrote
    // them.
    const Result<TavrimoAuthCacheData> session = text ? FromJson<TavrimoAuthCacheData>(*text) : Failure{text.Error()};
    return session ? *session : TavrimoAuthCacheData{};
}

/// A session that the last run of the game left behind, with its tokens as they are written here.
void LeaveSession(std::string accessToken, std::string refreshToken = kRefreshToken) {
    // The expiry lies far ahead, so the manager has no reason to refresh as it starts. A test that
    // wants such a refresh leaves the access token empty or writes an expiry in the past.
    const TavrimoAuthCacheData session{.accessToken = std::move(accessToken),
                                       .refreshToken = std::move(refreshToken),
                                       .expiresAtUtc = "2099-01-01T00:00:00.0000000Z",
                                       .user = TavrimoOAuthUserDto{.id = "d1", .name = "Nyasha"}};
    ASSERT_TRUE(Files::Write(SessionFile(), ToJson(session, JsonStyle::Indented)));
}

bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The manager reads the stored session as it starts, so the session file has to be in place before
// this call. Restart ends the manager, and a test needs a new one after it.
TavrimoAuthManager& StartManager() {
    return Scene::CreateWith<TavrimoAuthManager>("TavrimoAuthManager");
}

HttpResponse RefreshAt(const std::string& serviceUrl, const std::string& refreshToken) {
    // The same form that the game sends, but past the manager, so a test can spend a refresh token
    // without the game knowing of it.
    const std::string form = Url::Form({{"grant_type", "refresh_token"},
                                        {"client_id", DeploymentSettings::Current().clientId},
                                        {"refresh_token", refreshToken}});
    return HttpCall(HttpRequest::PostForm(serviceUrl + "/oauth/token/refresh", form)).TakeResponse();
}

int ProfileStatusAt(const std::string& serviceUrl, const std::string& accessToken) {
    // 200 as long as the service honours the access token and 401 once it has ended it, which
    // makes this the test for whether a token still lives.
    return HttpCall(HttpRequest::Get(serviceUrl + "/api/v1/me").WithBearer(accessToken)).TakeResponse().status;
}

int RevokeAt(const std::string& serviceUrl, const std::string& token) {
    // No token_type_hint goes with it, so the service has to find out by itself whether the token
    // is a refresh or an access token.
    const std::string form = Url::Form({{"token", token}, {"client_id", DeploymentSettings::Current().clientId}});
    return HttpCall(HttpRequest::PostForm(serviceUrl + "/oauth/token/revoke", form)).TakeResponse().status;
}

TavrimoOAuthTokenResponse Renewed(const HttpResponse& response) {
    // An answer without tokens gives empty ones, so the caller's next request is refused and its
    // expectation fails, rather than an empty result being dereferenced.
    const Result<TavrimoOAuthTokenResponse> tokens = FromJson<TavrimoOAuthTokenResponse>(response.body);
    return tokens ? *tokens : TavrimoOAuthTokenResponse{};
}

/// The session as the game keeps it, its tokens opened.
TavrimoAuthCacheData OpenedStoredSession() {
    // Sealed tokens cannot be compared with expected ones, so tests that ask which token was kept
    // read the session through here and not through StoredSession.
    TavrimoAuthCacheData session = StoredSession();
    session.accessToken = UnprotectToken(session.accessToken);
    session.refreshToken = UnprotectToken(session.refreshToken);
    return session;
}

TEST(Pkce, MatchesTheExampleOfTheStandardAndMakesFreshValues) {
    // The example of RFC 7636, appendix B.
    EXPECT_EQ(CreateCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    const auto isLowerHex = [](const std::string& text) {
        return std::ranges::all_of(text, [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
    };
    const std::string verifier = CreateCodeVerifier(), state = CreateStateToken();
    // RFC 7636 allows 43 to 128 characters for a verifier, and lower hex digits are all in its
    // alphabet, so the value needs no escaping in a form.
    EXPECT_EQ(verifier.size(), 64u);
    EXPECT_EQ(state.size(), 32u);
    EXPECT_TRUE(isLowerHex(verifier) && isLowerHex(state));
    EXPECT_NE(verifier, CreateCodeVerifier());
    // A SHA-256 digest is 32 bytes, or 256 bits; at 6 bits a character, base64url without padding
    // needs 43.
    EXPECT_EQ(CreateCodeChallenge(verifier).size(), 43u);
}

TEST(Pkce, ReadsTheRedirectsQuery) {
    // Names match whatever their case, and the first of two equal names wins. A plus stays a plus,
    // for a code is not read as form text, while %2B is decoded to one. A pair with a second
    // equals sign is taken as no value at all.
    const struct {
        const char* query;
        const char* code;
    } cases[] = {
        {"?code=Y&state=X", "Y"},
        {"?state=X&CODE=Y", "Y"},
        {"code=a%2Bb", "a+b"},
        {"code=a+b", "a+b"},
        {"code=a=b&state=X", ""},
        {"state=X", ""},
        {"", ""},
        {"?code=first&code=second", "first"},
    };
    for (const auto& [query, code] : cases) EXPECT_EQ(GetQueryValue(query, "code"), code) << query;
    EXPECT_EQ(GetQueryValue("?state=X&code=Y", "STATE"), "X");
}

class SignInTest : public EngineTest {
protected:
    // Started before the test's body runs, so a manager made there finds the service answering.
    LocalServices services;
};

TEST_F(SignInTest, ASessionSurvivesRestartsOfTheGameAndOfTheServiceWithNoSecretInTheClear) {
    StartManager();
    ASSERT_TRUE(SignIn(*this, "Rudo Chari"));
    // Copied now, since the manager it comes from is gone after Restart and the value is needed to
    // compare with.
    const std::string accessToken = TavrimoAuthManager::Instance()->AccessToken();

    const Result<std::string> file = Files::Read(SessionFile());
    ASSERT_TRUE(file);
    EXPECT_TRUE(Holds(*file, "Rudo Chari"));
    EXPECT_FALSE(Holds(*file, accessToken));
    // The verifier and the code are spent once the sign-in is through; neither may be left in the
    // file.
    EXPECT_FALSE(Holds(*file, "code_verifier") || Holds(*file, "code="));
    EXPECT_TRUE(StoredSession().refreshToken.starts_with("aes-gcm:"));
    EXPECT_FALSE(log.Has(accessToken));
    for (const std::string& line : log.Lines(Log::Level::Info)) EXPECT_FALSE(Holds(line, "code=")) << line;
    // Where no keyring answers, the key lies beside the session, for its owner alone.
    constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    for (const auto& file : {SessionFile(), Paths::Data() / "token.key"}) {
        // Where a keyring keeps the key there is no key file, and then only the session file is
        // checked.
        if (Files::Exists(file)) {
            // Masked to all the permission bits, so an extra bit for the group or for others fails
            // the test as much as a missing one for the owner.
            EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, kOwnerOnly) << file;
        }
    }

    Restart();
    // The service has to read its tokens back from disk, or the stored session would be refused
    // below although the game kept it well.
    services.Stop();
    services.Start();
    TavrimoAuthManager& auth = StartManager();
    EXPECT_TRUE(auth.HasValidSession());
    EXPECT_EQ(auth.GetDisplayName(), "Rudo Chari");
    EXPECT_EQ(auth.AccessToken(), accessToken);
    EXPECT_TRUE(auth.TryRefreshTokenBlocking());
    // A refresh brings a new access token; the same one as before would mean that the answer was
    // not taken.
    EXPECT_NE(auth.AccessToken(), accessToken);

    auth.SignOut();
    // The stored session is emptied by SignOut, while the revocations to the service are still on
    // their way.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 10));
    EXPECT_FALSE(auth.HasValidSession());
    EXPECT_EQ(StoredSession().accessToken, "");
    // With the refresh token gone there is nothing to send, so the call fails.
    EXPECT_FALSE(auth.TryRefreshTokenBlocking());
}

int OpenInASecondCopy(const std::string& link) {
    // Runs the built game with the link as its argument and blocks until that copy has ended. 0 is
    // the exit code of a copy that passed the link on.
    return ChildProcess({.arguments = {Paths::Program() / "gravlin", link}}).Wait();
}

HttpRequest FilledInPage(const std::string& pageUrl, const std::string& driverName) {
    return HttpRequest::PostForm(pageUrl, Url::Form({{"name", driverName}}));
}

/// The player fills in the page, and the desktop hands its redirect to a second copy of the game.
Routine ActAsBrowserOnTheDesktop(std::string pageUrl, std::string driverName, int* copyExit) {
    // The strings are parameters by value, because the routine goes on after the call that started
    // it has returned. The request does not follow the redirect but hands back its address, which
    // here is a deep link that no HTTP client could open.
    const HttpResponse redirect = co_await Http::Send(FilledInPage(pageUrl, driverName));
    *copyExit = OpenInASecondCopy(redirect.redirectUrl);
}

TEST_F(SignInTest, TheRedirectCanArriveAsADeepLinkThroughASecondCopyOfTheGame) {
    TavrimoAuthManager& auth = StartManager();
    // A redirect of this scheme makes the manager wait for a deep link instead of opening a
    // loopback listener; the missing listener line in the log below confirms it.
    auth.mobileRedirectUri = "gravlin://auth";
    // Differs from 0, so a second copy that was never started is not mistaken for one that ended
    // well.
    int copyExit = -1;
    Browser::Replace(
        [&](const std::string& url) { auth.StartRoutine(ActAsBrowserOnTheDesktop(url, "Tapiwa", &copyExit)); });
    auth.BeginSignIn();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 30));
    Browser::Replace({});
    EXPECT_EQ(copyExit, 0);
    EXPECT_TRUE(auth.HasValidSession());
    EXPECT_EQ(auth.GetDisplayName(), "Tapiwa");
    EXPECT_TRUE(log.Has("[TavrimoAuth] Deep link activated: gravlin://auth"));
    EXPECT_FALSE(log.Has("PC Loopback listening"));
}

HttpRequest CancelledPage(const std::string& pageUrl) {
    return HttpRequest::PostForm(pageUrl, Url::Form({{"cancel", "1"}}));
}

/// The player presses Cancel on the sign-in page; the browser follows the redirect and keeps the page it is shown.
Routine CancelAtTheBrowser(std::string pageUrl, std::string* shownPage) {
    // The cancelling form is answered with a redirect that carries the error. Only the second
    // request takes it to the game's listener, and its body is the page that the player ends up
    // seeing.
    const HttpResponse redirect = co_await Http::Send(CancelledPage(pageUrl));
    const HttpResponse page = co_await Http::Send(HttpRequest::Get(redirect.redirectUrl));
    *shownPage = page.body;
}

TEST_F(SignInTest, CancellingOnTheSignInPageEndsTheSignInAtOnceAndSaysSo) {
    // A signed-out session, written so that there is a file whose bytes can be compared: a
    // cancelled sign-in must not write to it.
    LeaveSession("", "");
    const std::string sessionBefore = *Files::Read(SessionFile());
    TavrimoAuthManager& auth = StartManager();
    AnswerSignInPageAs("unused");
    std::string shownPage;
    // Takes the place of the browser that would have signed in as `unused`, so that name must
    // never turn up as the player's.
    Browser::Replace([&](const std::string& url) { auth.StartRoutine(CancelAtTheBrowser(url, &shownPage)); });
    auth.BeginSignIn();
    // Well inside the time-out, which a cancelled sign-in must not wait for.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy() && !shownPage.empty(); }, 10));
    Browser::Replace({});
    EXPECT_EQ(auth.SignInProblem(), "Sign-in cancelled: The driver cancelled the sign-in.");
    EXPECT_TRUE(Holds(shownPage, "Sign-in cancelled.")) << shownPage;
    EXPECT_FALSE(Holds(shownPage, "Authentication complete"));
    EXPECT_FALSE(auth.HasValidSession());
    EXPECT_EQ(*Files::Read(SessionFile()), sessionBefore);
    // The service writes such a line for each completed sign-in, so its absence shows that the
    // cancelling form issued nothing.
    EXPECT_FALSE(Holds(services.Output(), "signed in."));
}

// Goes straight to the game's listener with a made-up query, so answers can be tried that the
// local service would never give.
Routine Visit(std::string url, std::string* shownPage) {
    *shownPage = (co_await Http::Send(HttpRequest::Get(url))).body;
}

TEST_F(SignInTest, ThePageThatTheBrowserComesBackToSaysWhatBecameOfTheAnswer) {
    TavrimoAuthManager& auth = StartManager();
    AnswerSignInPageAs("unused");
    std::string pageUrl;
    Browser::Replace([&](const std::string& url) { pageUrl = url; });
    // Each row gives the query, the heading of the page and the problem that the manager keeps.
    // The state is judged before anything else: with a foreign one, even access_denied is reported
    // as another sign-in's answer and not as a cancelling.
    const struct {
        const char* query;  ///< "STATE" stands for the state of the running sign-in
        const char* heading;
        const char* problem;
    } cases[] = {
        // The service has issued no such code, and says so only once the game has tried it.
        {"?code=c1&state=STATE", "The sign-in did not go through.", "Sign-in refused: Unknown or used code."},
        {"?error=access_denied&state=STATE", "Sign-in cancelled.", "Sign-in cancelled"},
        {"?error=server_error&error_description=Down&state=STATE", "Sign-in refused.", "Sign-in refused: Down"},
        {"?code=c1&state=elsewhere", "This answer belongs to another sign-in.",
         "The browser answered another sign-in: try again"},
        {"?error=access_denied&state=elsewhere", "This answer belongs to another sign-in.",
         "The browser answered another sign-in: try again"},
    };
    for (const auto& [query, heading, problem] : cases) {
        auth.BeginSignIn();
        // BeginSignIn calls the browser before it returns, so `pageUrl` is already the address of
        // this sign-in. Each sign-in has a state of its own, so it is read anew in each turn; that
        // of the turn before would be refused.
        const std::string state = GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
        std::string shown;
        auth.StartRoutine(Visit(auth.pcRedirectUri + ReplaceAll(query, "STATE", state), &shown));
        // Stops the test if the page has not come, for the visiting routine writes into `shown`,
        // which ends with this turn of the loop.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy() && !shown.empty(); }, 10)) << query;
        EXPECT_TRUE(Holds(shown, std::string("<h3>") + heading + "</h3>")) << query << ": " << shown;
        EXPECT_EQ(auth.SignInProblem(), problem) << query;
        EXPECT_EQ(auth.GetStatusLabel(), "Signed out") << query;
    }

    // An address that brings neither a code nor an error leaves the sign-in waiting, and the page says so.
    auth.BeginSignIn();
    const std::string state = GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
    std::string shown;
    auth.StartRoutine(Visit(auth.pcRedirectUri + "?state=" + state, &shown));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !shown.empty(); }, 10));
    EXPECT_TRUE(Holds(shown, "<h3>This address brought no answer.</h3>")) << shown;
    // The opposite of the cases above: the listener has answered the visit and still waits for the
    // real redirect.
    EXPECT_TRUE(auth.IsBusy());
    // A sign-in that waits has to be ended by hand, or it would go on until its time-out.
    auth.CancelSignIn();
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 10));
    Browser::Replace({});
}

TEST_F(SignInTest, ARedirectWithAnErrorEndsTheSignInWithThePlatformsWordsAsPlainText) {
    TavrimoAuthManager& auth = StartManager();
    auth.mobileRedirectUri = "gravlin://auth";
    std::string pageUrl;
    Browser::Replace([&](const std::string& url) { pageUrl = url; });
    // access_denied reads as cancelled and any other error as refused, followed by the description
    // or, for lack of one, the error's own name. Pluses become spaces here, unlike in a code, and
    // a line feed becomes a space, so the text stays on one line. `<b>` comes through as plain
    // characters. An error wins over a code that comes with it.
    const struct {
        const char* query;  ///< "STATE" stands for the state of the running sign-in
        const char* problem;
    } cases[] = {
        {"?error=access_denied&state=STATE", "Sign-in cancelled"},
        {"?state=STATE&error=access_denied&error_description=Not%0Anow%3Cb%3E", "Sign-in cancelled: Not now<b>"},
        {"?error=temporarily_unavailable&state=STATE", "Sign-in refused: temporarily_unavailable"},
        {"?error=server_error&error_description=Try+again%2Blater&state=STATE", "Sign-in refused: Try again+later"},
        {"?error=access_denied&code=c1&state=STATE", "Sign-in cancelled"},
        {"?error=access_denied&state=elsewhere", "The browser answered another sign-in: try again"},
        // Only the printable ASCII that the standard allows there comes through, one mark for each other character.
        {"?error=server_error&error_description=a%C2%85b%E2%80%AEc%FFd%22e%5Cf%C3%A9g&state=STATE",
         "Sign-in refused: a?b?c?d?e?f?g"},
        {"?error=%E2%80%AEx%C3&state=STATE", "Sign-in refused: ?x?"},
        // A sequence cut short, of three bytes and of four, is one mark however many of its bytes came.
        {"?error=server_error&error_description=a%E2%80b%F0%9F%98c&state=STATE", "Sign-in refused: a?b?c"},
    };
    for (const auto& [query, problem] : cases) {
        auth.BeginSignIn();
        const std::string state = GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
        // Called directly, as if the link had just come in, so these cases need no second copy of
        // the game.
        auth.OnDeepLinkActivated("gravlin://auth" + ReplaceAll(query, "STATE", state));
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 5)) << query;
        EXPECT_EQ(auth.SignInProblem(), problem) << query;
    }
    EXPECT_FALSE(auth.HasValidSession());
    // The raw bytes of an override of the text direction, of a control character and of broken
    // UTF-8: none may reach the log either, where they could change how a line looks.
    EXPECT_FALSE(log.Has("\xE2\x80\xAE") || log.Has("\xC2\x85") || log.Has("\xFF"));

    // Neither a code nor an error: the sign-in goes on waiting.
    auth.BeginSignIn();
    auth.OnDeepLinkActivated("gravlin://auth?state=" + GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state"));
    // Runs the whole second and expects that the sign-in has not ended in it.
    EXPECT_FALSE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 1));
    EXPECT_EQ(auth.SignInProblem(), "");
    Browser::Replace({});
}

/// The player opens the address by hand in a browser of their own, fills in the page and comes back to the game.
Routine OpenByHand(std::string address, std::string driverName) {
    // The manager has no part in this: it must get the answer from its listener alone, having
    // started no browser itself.
    const HttpResponse redirect = co_await Http::Send(FilledInPage(address, driverName));
    // The page is thrown away; the visit is what delivers the code to the game.
    co_await Http::Send(HttpRequest::Get(redirect.redirectUrl));
}

TEST_F(SignInTest, ABrowserThatWillNotStartLeavesTheAddressToOpenByHandUntilTheSignInEnds) {
    TavrimoAuthManager& auth = StartManager();
    AnswerSignInPageAs("unused");
    // An empty function brings back the real way of opening a page, so the openers set below are
    // actually run.
    Browser::Replace({});
    // The first opener cannot be started at all, the second starts and then reports failure with
    // its exit code. Both must leave the sign-in waiting with its address on show; the first round
    // ends by giving up and the second by signing in by hand.
    const struct {
        std::vector<std::string> opener;
        const char* problem;
        bool openedByHand;  ///< or else the player gives up on it
    } openers[] = {
        {{"no-such-opener"}, "Could not open a browser: cannot start no-such-opener: No such file or directory", false},
        {{"sh", "-c", "exit 3"}, "Could not open a browser: sh found no browser that would start (exit code 3)", true},
    };
    for (const auto& [opener, problem, openedByHand] : openers) {
        Browser::ReplaceOpener(opener);
        auth.BeginSignIn();
        const std::string address = auth.SignInAddress();
        EXPECT_TRUE(address.starts_with(auth.authorizationEndpoint + "?response_type=code")) << address;
        // A second is enough for the opener to have failed, and the sign-in must still be running
        // after it.
        EXPECT_FALSE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 1)) << problem;
        EXPECT_EQ(auth.SignInProblem(), problem);
        EXPECT_EQ(auth.SignInAddress(), address);
        // Cancelling replaces the browser's problem with its own message and takes the address
        // away, since a page opened from it now would find nobody waiting.
        if (!openedByHand) {
            auth.CancelSignIn();
            RunFrames(2);
            EXPECT_FALSE(auth.IsBusy());
            EXPECT_EQ(auth.SignInProblem(), "Sign-in cancelled");
            EXPECT_EQ(auth.SignInAddress(), "");
            continue;
        }
        auth.StartRoutine(OpenByHand(address, "Rufaro"));
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 10));
        EXPECT_TRUE(auth.HasValidSession()) << auth.SignInProblem();
        EXPECT_EQ(auth.GetDisplayName(), "Rufaro");
        // The note about the browser goes once the sign-in has succeeded, or the player would be
        // told of a problem that no longer matters.
        EXPECT_EQ(auth.SignInProblem(), "");
        EXPECT_EQ(auth.SignInAddress(), "");
        // The log tells where the page is, but not what ties it to this sign-in.
        const std::string query = address.substr(address.find('?'));
        EXPECT_TRUE(log.Has("Waiting for the sign-in page: " + auth.authorizationEndpoint + "?response_type=code"));
        EXPECT_FALSE(log.Has(GetQueryValue(query, "state")));
        // Whoever reads the log learns the endpoint and the first parameter of the address, but
        // neither the state nor the challenge.
        EXPECT_FALSE(log.Has(GetQueryValue(query, "code_challenge")));
    }

    // An opener that has handed the page to a browser ends well, and the sign-in waits on until its time-out.
    Browser::ReplaceOpener({"true"});
    auth.authTimeoutSeconds = 1;
    auth.BeginSignIn();
    // The limit of 5 seconds leaves room for the time-out of 1; no browser ever answers here.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 5));
    EXPECT_EQ(auth.SignInProblem(), "The sign-in timed out");
    Browser::ReplaceOpener({});
}

TEST_F(SignInTest, TwoCopiesOfTheGameCanEachSignIn) {
    // The other copy waits for its own sign-in on the redirect's port.
    const FileDescriptor otherCopy = Sockets::Open(SOCK_STREAM);
    StartManager();
    AnswerSignInPageAs("Farai");
    // Read only after the page's answer has been set up, and the port is taken before BeginSignIn,
    // so the game meets a listener that is already there.
    const int port = Url::Parse(TavrimoAuthManager::Instance()->pcRedirectUri)->port;
    Sockets::Bind(otherCopy, "127.0.0.1", port);
    Sockets::Check(listen(otherCopy.Get(), SOMAXCONN));
    TavrimoAuthManager& auth = *TavrimoAuthManager::Instance();
    auth.BeginSignIn();
    // The page follows whatever redirect address the game sent, so signing in works only if the
    // game listens on another port and names that one in its request.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 20));
    EXPECT_TRUE(auth.HasValidSession()) << auth.SignInProblem();
    EXPECT_EQ(auth.GetDisplayName(), "Farai");
    EXPECT_FALSE(log.Has(fmt::format("listening on http://127.0.0.1:{}/", port)));

    // A platform that takes only the loopback address registered with it would refuse any other port, so there a
    // copy whose port is taken says so at once and does not send the player off. Whoever holds the port, the game
    // cannot tell.
    Restart();
    bool opened = false;
    TavrimoAuthManager& exact = StartManager();
    // The port is still taken, for `otherCopy` keeps its socket until the test ends.
    exact.mobileRedirectUri = exact.pcRedirectUri = fmt::format("http://127.0.0.1:{}/callback/", port);
    exact.loopbackRedirectAnyPort = false;
    Browser::Replace([&](const std::string&) { opened = true; });
    exact.BeginSignIn();
    // One frame is all it may take: the failure has to come from trying to listen, not from a wait
    // for an answer.
    RunFrames(1);
    EXPECT_FALSE(exact.IsBusy());
    EXPECT_FALSE(opened);
    EXPECT_EQ(exact.SignInProblem(),
              fmt::format("The sign-in's port {} is taken: close what holds it and try again", port));

    // With the deep link, only the copy that receives the links can sign in; another does not send the player off.
    Restart();
    // Never used by name: as long as it lives it holds the receiving end for deep links, so the
    // manager below is in the place of a second copy. It has to exist before that sign-in begins.
    const DeepLinks receivedElsewhere;
    TavrimoAuthManager& second = StartManager();
    second.mobileRedirectUri = "gravlin://auth";
    // Set again after Restart. `opened` is still false from above, so one check at the end covers
    // this sign-in.
    Browser::Replace([&](const std::string&) { opened = true; });
    second.BeginSignIn();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !second.IsBusy(); }, 5));
    Browser::Replace({});
    EXPECT_FALSE(opened);
    EXPECT_TRUE(second.SignInProblem().starts_with("Another copy of Gravlin receives the sign-in"))
        << second.SignInProblem();
}

using SignInSettingsTest = EngineTest;

TEST_F(SignInSettingsTest, AnInstallationThatNamesAnotherPlatformListensOnTheExactRedirectUnlessItSaysOtherwise) {
    const FileDescriptor otherProgram = Sockets::Open(SOCK_STREAM);
    // The listener on this port never answers anything. It only makes the port unavailable, which
    // tells the two ways of listening apart.
    const int port = Sockets::FreePort(SOCK_STREAM);
    Sockets::Bind(otherProgram, "127.0.0.1", port);
    Sockets::Check(listen(otherProgram.Get(), SOMAXCONN));
    // Without settings of its own, or with a platform on the loopback, the game may move to any
    // port. Naming a platform elsewhere turns that off unless the same file turns it on, and an
    // explicit false holds for the shipped platform too.
    const struct {
        const char* settings;  ///< the installation's own, over the shipped ones, which name the local services
        bool anyPort;
    } cases[] = {
        {"{}", true},
        {R"({"platformBaseUrl": "http://127.0.0.1:8470"})", true},
        {R"({"platformBaseUrl": "https://platform.example"})", false},
        {R"({"platformBaseUrl": "https://platform.example", "loopbackRedirectAnyPort": true})", true},
        {R"({"loopbackRedirectAnyPort": false})", false},
    };
    for (const auto& [settings, anyPort] : cases) {
        // Written before Restart, since the settings are read as the game starts.
        ASSERT_TRUE(Files::Write(Paths::Config() / "settings.json", settings));
        Restart();
        Browser::Replace([](const std::string&) {});
        TavrimoAuthManager& auth = StartManager();
        EXPECT_EQ(auth.loopbackRedirectAnyPort, anyPort) << settings;
        auth.mobileRedirectUri = auth.pcRedirectUri = fmt::format("http://127.0.0.1:{}/callback/", port);
        auth.BeginSignIn();
        // With any port allowed the manager listens on another one and stays busy. With the exact
        // address it has failed by now and says why.
        RunFrames(1);
        // Where the platform takes only the exact address, the player is told at once rather than left waiting.
        EXPECT_EQ(auth.IsBusy(), anyPort) << settings;
        EXPECT_EQ(auth.SignInProblem().empty(), anyPort) << settings << ": " << auth.SignInProblem();
        // Ends the sign-ins that still wait; for those that have already failed there is nothing
        // left to cancel. The frames let the listener close before the next case.
        auth.CancelSignIn();
        RunFrames(2);
    }
    Browser::Replace({});
}

TEST_F(SignInTest, TwoCopiesOnOneDataFolderBothRefreshAndBothStaySignedIn) {
    TavrimoAuthManager& auth = StartManager();
    ASSERT_TRUE(SignIn(*this, "Kudzai"));
    // This copy keeps the session in memory; the other starts on it once it has run out, and renews it as it starts.
    TavrimoAuthCacheData session = StoredSession();
    // Only the file is changed. The manager in this process still holds the tokens in memory, and
    // these are out of date as soon as the other copy has refreshed.
    session.expiresAtUtc = "2000-01-01T00:00:00.0000000Z";
    ASSERT_TRUE(Files::Write(SessionFile(), ToJson(session, JsonStyle::Indented)));
    // The other copy is the whole game and needs a display for its window. Declared before the
    // process, it is also destroyed after it.
    const VirtualDisplay display(320, 180);
    const std::filesystem::path otherLog = Paths::Data().parent_path() / "other-copy.log";
    ChildProcess other({.arguments = {Paths::Program() / "gravlin"}, .outputFile = otherLog});
    const auto otherSays = [&](std::string_view words) {
        const Result<std::string> text = Files::Read(otherLog);
        return text && Holds(*text, words);
    };
    ASSERT_TRUE(RunInRealTimeUntil([&] { return otherSays("Token refreshed successfully"); }, 60));

    // Then this copy refreshes, as a room call refused with 401 has it do, and takes what the other renewed.
    EXPECT_TRUE(auth.TryRefreshTokenBlocking());
    EXPECT_EQ(auth.AccessToken(), OpenedStoredSession().accessToken);
    EXPECT_EQ(ProfileStatusAt(services.Url(), auth.AccessToken()), 200);
    // And the next refresh spends the refresh token that the two hold, once.
    EXPECT_TRUE(auth.TryRefreshTokenBlocking());
    EXPECT_EQ(ProfileStatusAt(services.Url(), auth.AccessToken()), 200);
    EXPECT_FALSE(Holds(services.Output(), "came back"));
    EXPECT_TRUE(other.IsRunning());
    // A copy whose refresh was refused would have cleared the shared session and signed the player
    // out of both.
    EXPECT_FALSE(otherSays("Clearing cached session"));
}

TEST_F(SignInTest, TheServiceRefusesAWrongVerifierAndAnUnregisteredRedirect) {
    const std::string authorize = services.Url() + "/oauth/authorize?";
    const std::string clientId = "gv_gravlin-desktop-local-client-001";
    // Asks for the authorization page as a browser would and returns only the status; the redirect
    // is the one parameter that varies.
    const auto page = [&](const std::string& redirect) {
        return HttpCall(HttpRequest::Get(authorize + Url::Form({{"response_type", "code"},
                                                                {"client_id", clientId},
                                                                {"redirect_uri", redirect},
                                                                {"state", "s"},
                                                                {"code_challenge", CreateCodeChallenge("v")},
                                                                {"code_challenge_method", "S256"}})))
            .TakeResponse()
            .status;
    };
    EXPECT_EQ(page("gravlin://auth"), 200);
    EXPECT_EQ(page("http://127.0.0.1:5008/callback/"), 200);
    // Refused on the spot with 400. Redirecting there with an error would send the browser to an
    // address that nobody registered.
    EXPECT_EQ(page("https://elsewhere.example/callback/"), 400);

    // The client and the redirect are registered ones, so it is the code, which was never issued,
    // that gets the request refused.
    const std::string form = Url::Form({{"grant_type", "authorization_code"},
                                        {"client_id", clientId},
                                        {"code", "made-up"},
                                        {"redirect_uri", "gravlin://auth"},
                                        {"code_verifier", "v"}});
    EXPECT_EQ(HttpCall(HttpRequest::PostForm(services.Url() + "/oauth/token", form)).TakeResponse().status, 400);
}

TEST_F(SignInTest, AMarkedTokenThatCannotBeOpenedIsReadAsEmpty) {
    // Has the mark of a sealed token but does not open. It must not be passed on as if it were a
    // token in the clear, which is what an unmarked value is taken for.
    LeaveSession("aes-gcm:bm90IHNlYWxlZA==", "");
    const TavrimoAuthManager& auth = StartManager();
    EXPECT_EQ(auth.AccessToken(), "");
    EXPECT_FALSE(auth.IsSignedIn());
}

TEST_F(SignInTest, TheServiceHonoursARefreshTokenOnceAndEndsTheSignInWhenItComesBack) {
    // Two sign-ins of one driver: `first` is renewed and then used again, `elsewhere` must not
    // notice.
    const TavrimoOAuthTokenResponse first = services.TokensFor("Chipo"), elsewhere = services.TokensFor("Chipo");
    // Spends the first refresh token. From here on `second` is the live pair of this sign-in,
    // which the reuse below takes down with it.
    const HttpResponse renewed = RefreshAt(services.Url(), first.refresh_token);
    ASSERT_EQ(renewed.status, 200);
    const TavrimoOAuthTokenResponse second = *FromJson<TavrimoOAuthTokenResponse>(renewed.body);
    EXPECT_NE(second.refresh_token, first.refresh_token);
    EXPECT_EQ(ProfileStatusAt(services.Url(), second.access_token), 200);

    const HttpResponse reused = RefreshAt(services.Url(), first.refresh_token);
    EXPECT_EQ(reused.status, 400);
    EXPECT_TRUE(Holds(reused.body, "invalid_grant"));
    // The copy and the original cannot be told apart any more, so neither goes on.
    EXPECT_EQ(RefreshAt(services.Url(), second.refresh_token).status, 400);
    EXPECT_EQ(ProfileStatusAt(services.Url(), second.access_token), 401);
    // The same driver signed in elsewhere holds a grant of their own.
    EXPECT_EQ(RefreshAt(services.Url(), elsewhere.refresh_token).status, 200);
}

TEST_F(SignInTest, TheServiceEndsEveryTokenOfASignInWhoseRefreshTokenIsRevoked) {
    const TavrimoOAuthTokenResponse first = services.TokensFor("Rufaro"), elsewhere = services.TokensFor("Rufaro");
    // Both pairs belong to one sign-in: the first access token outlives the refresh, so revoking
    // the second refresh token has two access tokens to end.
    const TavrimoOAuthTokenResponse second = Renewed(RefreshAt(services.Url(), first.refresh_token));
    ASSERT_EQ(ProfileStatusAt(services.Url(), first.access_token), 200);
    EXPECT_EQ(RevokeAt(services.Url(), second.refresh_token), 200);
    EXPECT_EQ(ProfileStatusAt(services.Url(), first.access_token), 401);
    EXPECT_EQ(ProfileStatusAt(services.Url(), second.access_token), 401);
    EXPECT_EQ(RefreshAt(services.Url(), second.refresh_token).status, 400);
    // Revoking an access token ends only that one, and another sign-in of the driver is its own.
    const TavrimoOAuthTokenResponse third = Renewed(RefreshAt(services.Url(), elsewhere.refresh_token));
    EXPECT_EQ(RevokeAt(services.Url(), third.access_token), 200);
    EXPECT_EQ(ProfileStatusAt(services.Url(), third.access_token), 401);
    // The access token from before the refresh: it belongs to the same sign-in as the revoked one,
    // but only that single token was named.
    EXPECT_EQ(ProfileStatusAt(services.Url(), elsewhere.access_token), 200);
    EXPECT_EQ(RefreshAt(services.Url(), third.refresh_token).status, 200);

    // Tokens that the service kept before it told sign-ins apart: only their driver ties them together.
    services.Stop();
    // The service's file holds the SHA-256 of a token in hex, not the token. The record names no
    // sign-in, only a driver, as the older form did; the doubled braces come out as single ones.
    const auto kept = [](const std::string& token, bool isRefreshToken) {
        return fmt::format(R"({{"hash": "{}", "driverId": "drv_old", "isRefreshToken": {}, )"
                           R"("expiresAtUtc": "2099-01-01T00:00:00.0000000Z"}})",
                           Crypto::ToHex(Crypto::Sha256(token)), isRefreshToken);
    };
    ASSERT_TRUE(Files::Write(LocalServices::Folder() / "accounts.json",
                             R"({"drivers": [{"id": "drv_old", "name": "Old Hand", "runs": []}], "tokens": [)" +
                                 kept("old-access", false) + ", " + kept("old-refresh", true) + "]}"));
    services.Start();
    ASSERT_EQ(ProfileStatusAt(services.Url(), "old-access"), 200);
    // With nothing but the driver in common, the service has to end the access token through the
    // driver's id.
    EXPECT_EQ(RevokeAt(services.Url(), "old-refresh"), 200);
    EXPECT_EQ(ProfileStatusAt(services.Url(), "old-access"), 401);
}

TEST_F(SignInTest, ARefreshAskedForWhileOneIsUnderWayTakesItsAnswer) {
    StartManager();
    ASSERT_TRUE(SignIn(*this, "Farai Moyo"));
    // Ends the running manager before the file is changed, so nothing writes the old session back
    // over the expired one.
    Restart();
    // The token ran out while the game was closed, so it is refreshed as the game starts.
    TavrimoAuthCacheData session = StoredSession();
    session.expiresAtUtc = "2000-01-01T00:00:00.0000000Z";
    ASSERT_TRUE(Files::Write(SessionFile(), ToJson(session, JsonStyle::Indented)));
    TavrimoAuthManager& auth = StartManager();
    // A room call's 401 in the same frame.
    EXPECT_TRUE(auth.TryRefreshTokenBlocking());
    // Lets the routine that began the first refresh finish, in case it would still act on an
    // answer already taken and clear the session.
    RunFrames(3);
    EXPECT_TRUE(auth.HasValidSession());
    EXPECT_FALSE(log.Has("Clearing cached session"));
    // What the game kept is the refresh token that the service still honours.
    EXPECT_TRUE(auth.TryRefreshTokenBlocking());
    EXPECT_EQ(ProfileStatusAt(services.Url(), auth.AccessToken()), 200);
}

TEST_F(SignInTest, ACopyOfTheSessionTakenBeforeSignOutIsGoodForNothingAfterIt) {
    TavrimoAuthManager& auth = StartManager();
    ASSERT_TRUE(SignIn(*this, "Tendai"));
    const std::string firstAccessToken = auth.AccessToken();
    // Makes a second access token in the same sign-in, so that there is an older one to check
    // after the sign-out.
    ASSERT_TRUE(auth.TryRefreshTokenBlocking());
    // Taken after the refresh, so the copy holds the newest tokens, the ones with the best chance
    // of still working.
    const Result<std::string> copy = Files::Read(SessionFile());
    ASSERT_TRUE(copy);
    const std::string accessToken = auth.AccessToken();
    auth.SignOut();
    EXPECT_FALSE(auth.HasValidSession());
    // Every access token of the sign-in, the one from before the refresh too.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return ProfileStatusAt(services.Url(), accessToken) == 401; }, 10));
    EXPECT_EQ(ProfileStatusAt(services.Url(), firstAccessToken), 401);

    Restart();
    // After Restart and before the manager, so the copied session is the one it loads. Its expiry
    // still looks good, and only the service can tell that it has ended.
    ASSERT_TRUE(Files::Write(SessionFile(), *copy));
    TavrimoAuthManager& restored = StartManager();
    // The service refuses the revoked refresh token, and the refusal makes the manager drop the
    // session as well.
    EXPECT_FALSE(restored.TryRefreshTokenBlocking());
    EXPECT_FALSE(restored.HasValidSession());
}

/// The platform's answers to a refresh, good and bad, through the blocking refresh that the room client uses.
class RefreshTest : public EngineTest {
protected:
    RefreshTest() {
        // The session has to lie there before the manager starts; `service`, being a member, is
        // already up at this point.
        LeaveSession(kAccessToken);
        auth = &StartOnTheService();
    }

    /// Quits, and starts the game again over the session left with that access token.
    TavrimoAuthManager& Relaunch(std::string accessToken = kAccessToken) {
        // `auth` is not updated and still points at the manager that Restart ends, so a test that
        // relaunches goes on with the returned reference.
        LeaveSession(std::move(accessToken));
        Restart();
        return StartOnTheService();
    }

    TavrimoAuthManager& StartOnTheService() {
        // Set before the manager is made, and again after each restart, so that every request of
        // the manager goes to the faulty service.
        DeploymentSettings::Current().UseOneServiceAddress(service.Url());
        return StartManager();
    }

    FaultyService service;
    TavrimoAuthManager* auth = nullptr;
};

TEST_F(RefreshTest, KeepsTheSessionUnlessThePlatformRefusesIt) {
    // `kept` follows one rule: a server error, a broken connection or silence says nothing about
    // the session, so it stays and can be refreshed later. A refusal, or a complete answer without
    // a usable token, ends it. The first body quotes the refresh token, to check that the log does
    // not repeat it.
    const struct {
        const char* what;
        FaultyService::Response answer;
        bool kept;
    } cases[] = {
        {"server error", {.status = 500, .body = std::string("echo ") + kRefreshToken}, true},
        {"dropped connection",
         {.body = R"({"access_token": "new-one", "expires_in": 60})", .fault = Fault::DropMidway},
         true},
        {"hang", {.fault = Fault::Hang}, true},
        {"refused", {.status = 401, .body = R"({"error": "invalid_grant"})"}, false},
        {"not JSON", {.body = "<html>"}, false},
        {"wrong type", {.body = R"({"access_token": 42})"}, false},
        {"no token", {.body = R"({"token_type": "Bearer"})"}, false},
    };
    for (const auto& [what, answer, kept] : cases) {
        TavrimoAuthManager& fresh = Relaunch();
        // Early enough although the manager is already running: its access token is not out of
        // date, so it sends no refresh by itself.
        service.Answer("/oauth/token/refresh", answer);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(fresh.TryRefreshTokenBlocking()) << what;
        // The caller is held up for a limited time only, even in the case where the service never
        // answers.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500)) << what;
        EXPECT_EQ(fresh.HasValidSession(), kept) << what;
        // LeaveSession wrote a user, so a file without one is a session that has been cleared, on
        // disk as well as in memory.
        EXPECT_EQ(StoredSession().user.has_value(), kept) << what;
        EXPECT_FALSE(log.Has(kRefreshToken)) << what;
    }
}

TEST_F(RefreshTest, TakesANewTokenAndKeepsTheRefreshTokenWhenNoneComesBack) {
    service.Answer("/oauth/token/refresh", {.body = R"({"access_token": "access-2", "expires_in": 0})"});
    EXPECT_TRUE(auth->TryRefreshTokenBlocking());
    EXPECT_EQ(auth->AccessToken(), "access-2");
    // A lifetime of 0 seconds does not make the new token useless at once: the session still
    // counts as valid right after the refresh.
    EXPECT_TRUE(auth->HasValidSession());
    EXPECT_EQ(service.Calls().back().body,
              std::string("grant_type=refresh_token&client_id=") + auth->clientId + "&refresh_token=" + kRefreshToken);
    service.Answer("/oauth/token/refresh", {.body = R"({"access_token": "access-3", "expires_in": 60})"});
    EXPECT_TRUE(auth->TryRefreshTokenBlocking());
    // Neither answer held a refresh token, so the one from the first session is still the one to
    // send.
    EXPECT_TRUE(service.Calls().back().body.ends_with(kRefreshToken));
}

TEST_F(RefreshTest, ARefreshThatOutlastsTheBlockingWaitIsTakenWhenItComesAndNotSentTwice) {
    // The delay is longer than the blocking call waits, so the first call gives up while its
    // request is still on the way.
    service.Answer("/oauth/token/refresh",
                   {.body = R"({"access_token": "access-late", "expires_in": 60, "refresh_token": "refresh-late"})",
                    .delay = std::chrono::milliseconds(3500)});
    EXPECT_FALSE(auth->TryRefreshTokenBlocking());
    EXPECT_TRUE(auth->HasValidSession());
    // Picks up the request that is still running instead of sending another. The refresh token may
    // have been spent by the first one, and sending it again could end the sign-in.
    EXPECT_TRUE(auth->TryRefreshTokenBlocking());
    EXPECT_EQ(auth->AccessToken(), "access-late");
    EXPECT_EQ(service.CountCalls("/oauth/token/refresh"), 1);

    service.Answer("/oauth/token/refresh", {.body = R"({"access_token": "access-next", "expires_in": 60})"});
    EXPECT_TRUE(auth->TryRefreshTokenBlocking());
    // The late answer's refresh token was kept too, not just its access token.
    EXPECT_TRUE(service.Calls().back().body.ends_with("refresh_token=refresh-late"));
}

TEST_F(RefreshTest, SignOutRevokesTheRefreshTokenAndTheAccessTokenAndEndsWhateverTheAnswer) {
    // Signing out succeeds for the player in each case; `fails` only says whether the log should
    // report that the platform was not told. The second body quotes both tokens back, which must
    // not get them into that report.
    const struct {
        const char* what;
        FaultyService::Response answer;
        bool fails;
    } cases[] = {
        {"revoked", {.body = ""}, false},
        {"server error quoting the request",
         {.status = 503, .body = std::string("token=") + kRefreshToken + " token=" + kAccessToken},
         true},
        {"dropped connection", {.body = "{\"error\": \"try later\"}", .fault = Fault::DropMidway}, true},
    };
    for (const auto& [what, answer, fails] : cases) {
        TavrimoAuthManager& fresh = Relaunch();
        service.Answer("/oauth/token/revoke", answer);
        // The service keeps its calls over all the cases, so this one's two revocations are the
        // calls at `before` and `before + 1`.
        const size_t before = service.Calls().size();
        fresh.SignOut();
        EXPECT_FALSE(fresh.HasValidSession()) << what;
        // Checked before the platform's answer is waited for: the local session goes first,
        // whatever becomes of the revocations.
        EXPECT_EQ(StoredSession().refreshToken, "") << what;
        ASSERT_TRUE(RunInRealTimeUntil([&] { return service.Calls().size() == before + 2; }, 10)) << what;
        // Failures are waited for until both are logged. Where none should come, half a second is
        // given for one to show itself.
        RunInRealTimeUntil([&] { return log.Count("Revocation FAILED") == 2; }, fails ? 10 : 0.5);

        const std::vector<FaultyService::Call> calls = service.Calls();
        const std::string client = "&client_id=" + fresh.clientId;
        // The two requests are on their way together, so either may arrive first. Only the refresh
        // token is sent with a hint of its type.
        EXPECT_THAT(std::vector({calls[before].body, calls[before + 1].body}),
                    testing::UnorderedElementsAre(
                        std::string("token=") + kRefreshToken + "&token_type_hint=refresh_token" + client,
                        std::string("token=") + kAccessToken + client));
        EXPECT_EQ(log.Count("Revocation FAILED"), fails ? 2 : 0) << what;
        EXPECT_FALSE(log.Has(kRefreshToken) || log.Has(kAccessToken)) << what;
        // Without this the two failures of one case would count towards the next.
        log.Clear();
    }
}

TEST_F(RefreshTest, SignOutDuringARefreshRevokesTheTokensThatItBrings) {
    service.Answer("/oauth/token/revoke", {.body = ""});
    // The 300 milliseconds keep the refresh under way while SignOut is called.
    service.Answer("/oauth/token/refresh",
                   {.body = R"({"access_token": "access-new", "expires_in": 60, "refresh_token": "refresh-new"})",
                    .delay = std::chrono::milliseconds(300)});
    // With no access token left, the game refreshes as it starts.
    TavrimoAuthManager& fresh = Relaunch("");
    fresh.SignOut();
    EXPECT_FALSE(fresh.HasValidSession());
    ASSERT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls("/oauth/token/revoke") == 2; }, 10));
    std::vector<std::string> revoked;
    // Cuts each body at its first ampersand, which leaves `token=` and the value; client id and
    // hint do not matter here.
    for (const FaultyService::Call& call : service.Calls())
        if (call.target.starts_with("/oauth/token/revoke")) revoked.push_back(call.body.substr(0, call.body.find('&')));
    // The tokens from before are not in the list: the refresh has already spent the old refresh
    // token, and there was no access token. What has to be ended is the pair that arrives after
    // the sign-out.
    EXPECT_THAT(revoked, testing::UnorderedElementsAre("token=refresh-new", "token=access-new"));
    // The answer that came after the sign-out does not bring the session back.
    EXPECT_FALSE(fresh.HasValidSession());
    EXPECT_EQ(StoredSession().refreshToken, "");
}

TEST_F(RefreshTest, SignOutIsDoneAtOnceWhenThePlatformDoesNotAnswer) {
    service.Answer("/oauth/token/revoke", {.fault = Fault::Hang});
    auth->SignOut();
    // A single frame, while the service will never answer: the manager must not stay busy for the
    // sake of the revocations.
    RunFrames(1);
    EXPECT_FALSE(auth->IsBusy());
    EXPECT_FALSE(auth->HasValidSession());
    EXPECT_EQ(StoredSession().refreshToken, "");
    // Both revocations are on their way together, neither waiting out the other's time-out.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls("/oauth/token/revoke") == 2; }, 2));
}

/// Another copy of the game on the same data folder, in the middle of its refresh: it holds the copies' lock on the
/// session until it is killed. `opening`: how its shell opens the lock file, ">" for writing or "<" for reading.
class CopyRefreshing {
public:
    explicit CopyRefreshing(std::string_view opening = ">")
        : held(Paths::Data() / "held"),
          process({.arguments = {"sh", "-c", fmt::format(R"(exec 9{}"$0"; flock 9; : >"$1"; exec sleep 600)", opening),
                                 (Paths::Data() / "tavrimo_auth_cache.json.lock").string(), held.string()}}) {
        // A constructor cannot use the fatal ASSERT macros, which return from the function, so the
        // failure is only recorded here.
        if (!AwaitFile(held)) ADD_FAILURE() << "the other copy never took the lock";
    }

    // The last exec of the shell keeps its process id and descriptor 9, so this kill ends the very
    // process that holds the lock, and the system frees the lock with it.
    void Die() { process.Stop(SIGKILL); }

private:
    // Has to stay above `process`: members are initialised in this order, and the command line of
    // `process` is built from `held`.
    std::filesystem::path held;
    ChildProcess process;
};

TEST_F(RefreshTest, WaitsForAnotherCopysRefreshAndTakesTheSessionThatItRenewed) {
    service.Answer("/oauth/token/refresh",
                   {.body = R"({"access_token": "access-here", "expires_in": 60, "refresh_token": "refresh-here"})"});
    CopyRefreshing other;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(auth->TryRefreshTokenBlocking());
    // The wait for the other copy's lock falls under the same limit as the wait for an answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
    // Not getting the lock in time is no refusal, so the session stays.
    EXPECT_TRUE(auth->HasValidSession());
    // Frames in which it would send the refresh, were it not waiting for the lock; the count after the other copy has
    // died takes in any that was sent meanwhile.
    RunFrames(25);
    EXPECT_EQ(service.CountCalls("/oauth/token/refresh"), 0);

    // It renews the session, and dies before it lets go of the lock.
    LeaveSession("access-there", "refresh-there");
    other.Die();
    // With the lock free at last, the refresh still pending reads the file, finds other tokens
    // than it had, and takes them. A count of 0 afterwards shows that it sent nothing of its own.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return auth->AccessToken() == "access-there"; }, 5));
    EXPECT_TRUE(auth->HasValidSession());
    EXPECT_EQ(service.CountCalls("/oauth/token/refresh"), 0);

    // The next refresh spends what the other copy renewed, and leaves its answer for the other copies.
    EXPECT_TRUE(auth->TryRefreshTokenBlocking());
    EXPECT_TRUE(service.Calls().back().body.ends_with("refresh_token=refresh-there"));
    // Read from the file and not from the manager, because a copy that refreshes next looks for
    // the token there.
    EXPECT_EQ(OpenedStoredSession().refreshToken, "refresh-here");
    EXPECT_FALSE(log.Has("Clearing cached session"));
}

TEST_F(RefreshTest, CopiesTakeTurnsOnALockFileThatCannotBeWritten) {
    service.Answer("/oauth/token/refresh",
                   {.body = R"({"access_token": "access-here", "expires_in": 60, "refresh_token": "refresh-here"})"});
    // Made before the other copy starts, because that one opens the file with `<`, which needs it
    // to exist and does not ask for write access.
    const UnwritableFile lockFile(Paths::Data() / "tavrimo_auth_cache.json.lock");
    ASSERT_TRUE(lockFile.RefusesWriting());
    CopyRefreshing other("<");
    EXPECT_FALSE(auth->TryRefreshTokenBlocking());
    // The lock counts although this copy cannot open the file for writing; ignoring it would have
    // sent a refresh here.
    EXPECT_EQ(service.CountCalls("/oauth/token/refresh"), 0);
    other.Die();
    // This time the other copy died without renewing anything. The file still holds the session
    // known here, so the waiting refresh goes out itself, once.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return auth->AccessToken() == "access-here"; }, 5));
    EXPECT_EQ(service.CountCalls("/oauth/token/refresh"), 1);
    EXPECT_FALSE(log.Has("Refreshing without the other copies of the game knowing"));
}

TEST_F(RefreshTest, AProfileTakenAfterAnotherCopyRenewedTheSessionKeepsItsTokens) {
    service.Answer("/api/v1/me", {.body = R"({"status": "ok", "user": {"id": "d1", "name": "Nyasha Dube"}})"});
    // Only the file changes, as if another copy had refreshed; the manager still has the tokens
    // from its own start.
    LeaveSession("access-there", "refresh-there");
    auth->RefreshProfile();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return auth->GetDisplayName() == "Nyasha Dube"; }, 5));
    // Storing the profile with the tokens from memory would have put a spent refresh token back
    // into the file for all the copies.
    EXPECT_EQ(OpenedStoredSession().refreshToken, "refresh-there");
    EXPECT_EQ(StoredSession().user->name, "Nyasha Dube");
    // The manager takes over the newer tokens as well, so its next request does not go out with
    // the old one.
    EXPECT_EQ(auth->AccessToken(), "access-there");
}

TEST_F(RefreshTest, AProfileThatCannotBeReadLeavesTheUserAsTheyWere) {
    // A user of the wrong type, no JSON at all, and good JSON without a user: each has status 200,
    // so none of them is a refusal of the session.
    for (const char* body : {"{\"user\": 7}", "not json", "{\"status\": \"ok\"}"}) {
        service.Answer("/api/v1/me", {.body = body});
        auth->RefreshProfile();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return log.Count("[TavrimoAuth] Profile parsing failed.") > 0; }, 5))
            << body;
        // Otherwise the next body's wait would end on this one's message, before its own answer
        // was looked at.
        log.Clear();
        EXPECT_EQ(auth->GetDisplayName(), "Nyasha") << body;
        EXPECT_TRUE(auth->HasValidSession()) << body;
    }
    // A refusal by status is another matter than an unreadable body: here the session ends.
    service.Answer("/api/v1/me", {.status = 403});
    auth->RefreshProfile();
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !auth->HasValidSession(); }, 5));
}

/// The browser comes back to the game with an address and keeps the page it is shown; `signedIn` is whether the game
/// had a session when the page came.
Routine ComeBack(std::string url, const TavrimoAuthManager* auth, std::string* shownPage, bool* signedIn) {
    *shownPage = (co_await Http::Send(HttpRequest::Get(url))).body;
    *signedIn = auth->HasValidSession();
}

/// A sign-in whose code a platform with set answers exchanges, its browser coming back to the game's own listener.
class CodeExchangeTest : public EngineTest {
protected:
    CodeExchangeTest() {
        DeploymentSettings::Current().UseOneServiceAddress(service.Url());
        // Sign-outs in these tests send revocations, which get a plain success so that they cause
        // no failures of their own.
        service.Answer("/oauth/token/revoke", {.body = ""});
        auth = &StartManager();
        // The same loopback address in both settings makes the manager listen for the redirect
        // itself, and a free port keeps it clear of other programs.
        auth->mobileRedirectUri = auth->pcRedirectUri =
            fmt::format("http://127.0.0.1:{}/callback/", Sockets::FreePort(SOCK_STREAM));
        Browser::Replace([this](const std::string& url) { pageUrl = url; });
    }
    // The browser function holds `this`, so it has to go before the fixture does.
    ~CodeExchangeTest() override { Browser::Replace({}); }

    FaultyService service;
    TavrimoAuthManager* auth = nullptr;
    std::string pageUrl;
};

TEST_F(CodeExchangeTest, TheBrowserIsToldThatTheSignInIsCompleteOnlyOnceItHasGoneThrough) {
    using std::chrono::milliseconds;
    const std::string tokens = R"({"access_token": "access-new", "expires_in": 600, "refresh_token": "refresh-new"})";
    const std::string profile = R"({"status": "ok", "user": {"id": "d7", "name": "Tatenda"}})";
    const char* failed = "The sign-in did not go through.";
    // The first four cases fail at the exchange and never need a profile. The fifth gets tokens
    // but no profile, and that too is no sign-in. The last is slowed by 300 milliseconds, so a
    // page sent before the exchange was over would be caught.
    const struct {
        const char* what;
        FaultyService::Response exchange;
        FaultyService::Response me;
        const char* heading;
        const char* problem;
    } cases[] = {
        {"refused, in the standard's words",
         {.status = 400, .body = R"({"error": "invalid_grant", "error_description": "The code has expired."})"},
         {.body = profile},
         failed,
         "Sign-in refused: The code has expired."},
        {"refused, without a description",
         {.status = 400, .body = R"({"error": "invalid_grant"})"},
         {.body = profile},
         failed,
         "Sign-in refused: invalid_grant"},
        {"platform away",
         {.status = 503, .body = "<html>busy</html>"},
         {.body = profile},
         failed,
         "Sign-in failed: HTTP 503"},
        {"no token",
         {.body = R"({"token_type": "Bearer"})"},
         {.body = profile},
         failed,
         "Sign-in failed: the platform's answer held no token"},
        {"no profile",
         {.body = tokens},
         {.status = 500},
         failed,
         "Sign-in failed: the platform gave no profile: HTTP 500"},
        {"taken", {.body = tokens, .delay = milliseconds(300)}, {.body = profile}, "Authentication complete.", ""},
    };
    for (const auto& [what, exchange, me, heading, problem] : cases) {
        service.Answer("/oauth/token", exchange);
        service.Answer("/api/v1/me", me);
        auth->BeginSignIn();
        // The service never sees the page's address, so the test takes the state from it and
        // answers with a code of its own; the set answers decide whether that code is good.
        const std::string state = GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
        std::string shown;
        bool signedInWhenShown = false;
        auth->StartRoutine(ComeBack(auth->pcRedirectUri + "?code=c1&state=" + state, auth, &shown, &signedInWhenShown));
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth->IsBusy() && !shown.empty(); }, 10)) << what;
        EXPECT_TRUE(Holds(shown, std::string("<h3>") + heading + "</h3>")) << what << ": " << shown;
        // An empty problem marks the case that succeeds. Only there may the session exist when the
        // page arrives, and it must exist by then, or the page would have promised too much.
        EXPECT_EQ(signedInWhenShown, *problem == '\0') << what;
        EXPECT_EQ(auth->SignInProblem(), problem) << what;
        EXPECT_EQ(auth->HasValidSession(), *problem == '\0') << what;
    }

    // A platform slower than the browser should wait: the page says that the sign-in goes on, and it does.
    auth->SignOut();
    // The page is due after half a second and the exchange takes two, so the browser has to be
    // answered while the outcome is still open.
    auth->browserAnswerSeconds = 0.5f;
    service.Answer("/oauth/token", {.body = tokens, .delay = milliseconds(2000)});
    auth->BeginSignIn();
    const std::string state = GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
    std::string shown;
    // Starts as true, so that the false expected below can only have come from the routine.
    bool signedInWhenShown = true;
    auth->StartRoutine(ComeBack(auth->pcRedirectUri + "?code=c1&state=" + state, auth, &shown, &signedInWhenShown));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !shown.empty(); }, 10));
    EXPECT_TRUE(Holds(shown, "<h3>Gravlin is still signing in.</h3>")) << shown;
    EXPECT_FALSE(signedInWhenShown);
    // Answering the browser early must not end the sign-in: the exchange goes on behind it and the
    // session still comes.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !auth->IsBusy(); }, 10));
    EXPECT_TRUE(auth->HasValidSession()) << auth->SignInProblem();
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration
