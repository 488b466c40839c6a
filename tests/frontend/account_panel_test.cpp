/*
 * Starts the whole game against a local service, opens the account panel from the main menu, and
 * presses its buttons by raising their click events. A sign-in hands a page address to the
 * browser, waits for a redirect and then trades the code for a token; the tests step in at each of
 * these points. The browser replacements are static state, so each test puts the default back
 * after use. Sign-ins and downloads finish in real time, which is why those waits have a limit in
 * real seconds.
 */
#include "content/content.h"
#include "frontend/account/account_panel_ui.h"
#include "frontend/menu/main_menu_manager.h"
#include "platform/core/json.h"
#include "platform/os/browser.h"
#include "platform/os/paths.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"
#include "platform_client/auth/pkce.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/deployment_settings.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"

namespace gravlin {
namespace {

using TavrimoIntegration::TavrimoAuthManager;

class AccountPanelTest : public EngineTest {
protected:
    void Launch() {
        // The address has to be set before the game starts, so that calls made during start-up
        // reach this service too. Answers that a test needs from the beginning are likewise
        // registered before Launch.
        DeploymentSettings::Current().UseOneServiceAddress(service.Url());
        StartGame();
        RunFor(0.5);
        Scene::Find<MainMenuManager>()->ToggleAccountPanel();
        RunFor(0.5);
    }

    // Looked up afresh on each call and dereferenced at once, so the panel must already be in the
    // scene.
    static AccountPanelUI& Panel() { return *Scene::Find<AccountPanelUI>(); }
    static TavrimoAuthManager& Auth() { return *TavrimoAuthManager::Instance(); }

    /// Which of sign in, sign out, refresh and guest can be pressed.
    static std::array<bool, 4> Usable() {
        const AccountPanelUI& panel = Panel();
        return {panel.signInButton->interactable, panel.signOutButton->interactable, panel.refreshButton->interactable,
                panel.guestModeButton->interactable};
    }

    // The player's name, the rank line and the sync status, in that order.
    static std::array<std::string, 3> Lines() {
        return {Panel().playerNameText->text, Panel().rankText->text, Panel().syncStatusText->text};
    }

    FaultyService service;
};

TEST_F(AccountPanelTest, ShowsEachStateOfTheAccountWithTheButtonsThatApply) {
    Launch();
    EXPECT_EQ(Lines(), (std::array<std::string, 3>{"Not signed in", "Signed out", "Signed out"}));
    EXPECT_EQ(Usable(), (std::array{true, false, false, true}));

    // This browser opens nothing, so no redirect ever comes and only the shortened timeout can end
    // the sign-in.
    Browser::Replace([](const std::string&) {});
    Auth().authTimeoutSeconds = 0.5f;
    Panel().signInButton->OnClick.Raise();
    EXPECT_EQ(Lines()[2], "Syncing...");
    EXPECT_EQ(Usable(), (std::array{false, false, false, false}));
    ASSERT_TRUE(RunInRealTimeUntil([] { return !Auth().IsBusy(); }, 5));
    Browser::Replace({});

    Panel().guestModeButton->OnClick.Raise();
    EXPECT_EQ(Lines(), (std::array<std::string, 3>{"Guest", "Guest mode active", "Guest mode active"}));
    // A guest may sign out or still sign in, but has no account to refresh.
    EXPECT_EQ(Usable(), (std::array{true, true, false, true}));
    EXPECT_EQ(Panel().avatarImage->texture, Panel().defaultAvatar);
}

TEST_F(AccountPanelTest, OffersTheAddressWhileASignInWaitsAndTellsWhyItEnded) {
    Launch();
    std::string pageUrl;
    // Keeps the address that the browser was asked to open, to compare with the panel and to read
    // the state from.
    Browser::Replace([&](const std::string& url) { pageUrl = url; });
    Panel().signInButton->OnClick.Raise();
    EXPECT_TRUE(Panel().signInAddressText->Object().IsActive() && Panel().copyAddressButton->Object().IsActive());
    EXPECT_TRUE(Panel().signInAddressText->text.ends_with(pageUrl)) << Panel().signInAddressText->text;

    // The redirect must bring back the state that the page address carried, as this is how OAuth
    // ties an answer to the sign-in that asked for it.
    const std::string state = TavrimoIntegration::GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
    // Plays the part of the browser returning after a refusal. The plus sign in the description
    // decodes to a space, so the panel and the menu both read "Not today".
    Auth().OnDeepLinkActivated(Auth().pcRedirectUri +
                               "?error=access_denied&error_description=Not+today&state=" + state);
    ASSERT_TRUE(RunInRealTimeUntil([] { return !Auth().IsBusy(); }, 5));
    Browser::Replace({});
    EXPECT_EQ(Lines(), (std::array<std::string, 3>{"Not signed in", "Signed out", "Sign-in cancelled: Not today"}));
    EXPECT_FALSE(Panel().signInAddressText->Object().IsActive() || Panel().copyAddressButton->Object().IsActive());
    EXPECT_EQ(Scene::Find<MainMenuManager>()->onlineStatusText->text, "Online: Sign-in cancelled: Not today");
    EXPECT_EQ(Usable(), (std::array{true, false, false, true}));
}

TEST_F(AccountPanelTest, TellsWhyThePlatformRefusedTheCodeOnceItHasSaidSo) {
    // The one second delay holds the exchange open long enough to look at the panel in between.
    // With an instant refusal the sign-in could be over before the checks.
    service.Answer("/oauth/token",
                   {.status = 400,
                    .body = R"({"error": "invalid_grant", "error_description": "The code has expired."})",
                    .delay = std::chrono::milliseconds(1000)});
    Launch();
    std::string pageUrl;
    Browser::Replace([&](const std::string& url) { pageUrl = url; });
    Panel().signInButton->OnClick.Raise();
    const std::string state = TavrimoIntegration::GetQueryValue(pageUrl.substr(pageUrl.find('?')), "state");
    Auth().OnDeepLinkActivated(Auth().pcRedirectUri + "?code=c1&state=" + state);
    // Once the call has arrived the code is on its way, and one more frame lets the panel catch
    // up.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls("/oauth/token") == 1; }, 5));
    RunFrames(1);
    // While the platform weighs the code, the address that brought it is of no more use.
    EXPECT_EQ(Lines()[2], "Syncing...");
    EXPECT_FALSE(Panel().signInAddressText->Object().IsActive() || Panel().cancelSignInButton->Object().IsActive());

    ASSERT_TRUE(RunInRealTimeUntil([] { return !Auth().IsBusy(); }, 5));
    Browser::Replace({});
    EXPECT_EQ(Lines(),
              (std::array<std::string, 3>{"Not signed in", "Signed out", "Sign-in refused: The code has expired."}));
    EXPECT_EQ(Scene::Find<MainMenuManager>()->onlineStatusText->text, "Online: Sign-in refused: The code has expired.");
    EXPECT_EQ(Usable(), (std::array{true, false, false, true}));
}

TEST_F(AccountPanelTest, ABrowserThatWillNotStartLeavesTheAddressOnThePanelUntilThePlayerCancels) {
    Launch();
    // With no replacement function set, the opener command is run. This one starts but exits with
    // code 3, which the status line then quotes.
    Browser::Replace({});
    Browser::ReplaceOpener({"sh", "-c", "exit 3"});
    Panel().signInButton->OnClick.Raise();
    // The wait is meant to run out: a browser that fails must not end the sign-in, because the
    // player can still copy the address and open it by hand.
    EXPECT_FALSE(RunInRealTimeUntil([] { return !Auth().IsBusy(); }, 1));
    EXPECT_EQ(Lines()[2], "Could not open a browser: sh found no browser that would start (exit code 3)");
    EXPECT_TRUE(Panel().signInAddressText->text.ends_with(Auth().SignInAddress())) << Panel().signInAddressText->text;
    EXPECT_TRUE(Panel().signInAddressText->Object().IsActive() && Panel().copyAddressButton->Object().IsActive() &&
                Panel().cancelSignInButton->Object().IsActive());
    EXPECT_EQ(Usable(), (std::array{false, false, false, false}));

    Panel().cancelSignInButton->OnClick.Raise();
    RunFrames(2);
    Browser::ReplaceOpener({});
    EXPECT_FALSE(Auth().IsBusy());
    EXPECT_EQ(Lines()[2], "Sign-in cancelled");
    EXPECT_FALSE(Panel().signInAddressText->Object().IsActive() || Panel().copyAddressButton->Object().IsActive() ||
                 Panel().cancelSignInButton->Object().IsActive());
    EXPECT_EQ(Usable(), (std::array{true, false, false, true}));
}

TEST_F(AccountPanelTest, OnlineOpensThePanelOnTheSignInThatItAsksFor) {
    // Launch is not used here, as it would open the panel itself and hide whether the online entry
    // does so.
    DeploymentSettings::Current().UseOneServiceAddress(service.Url());
    StartGame();
    RunFor(0.5);
    std::string pageUrl;
    Browser::Replace([&](const std::string& url) { pageUrl = url; });
    Scene::Find<MainMenuManager>()->OpenOnlineMultiplayer();
    RunFor(0.5);
    Browser::Replace({});
    ASSERT_TRUE(Auth().IsBusy());
    ASSERT_TRUE(Scene::Find<MainMenuManager>()->accountPanel->IsActive());
    EXPECT_TRUE(Panel().signInAddressText->Object().IsActive());
    EXPECT_TRUE(Panel().signInAddressText->text.ends_with(pageUrl)) << Panel().signInAddressText->text;
}

TEST_F(AccountPanelTest, FallsBackToTheDefaultAvatarWhenAnAvatarCannotBeFetched) {
    // A session written to the cache before the launch makes the game start signed in, without a
    // browser.
    const TavrimoIntegration::TavrimoAuthCacheData session{
        .accessToken = "t",
        .user = TavrimoIntegration::TavrimoOAuthUserDto{.name = "Chipo", .avatar_url = service.Url() + "/a.png"}};
    ASSERT_TRUE(Files::Write(Paths::Data() / "tavrimo_auth_cache.json", ToJson(session)));
    service.Answer("/a.png", {.body = Image(6, 6).EncodePng(), .contentType = "image/png"});
    Launch();
    EXPECT_EQ(Lines()[0], "Chipo");
    EXPECT_EQ(Usable(), (std::array{false, true, true, true}));
    // The width of 6 tells that the picture on show is the one the service sent.
    ASSERT_TRUE(RunInRealTimeUntil([] { return Panel().avatarImage->texture->Width() == 6; }, 5));

    // A PNG's signature and header chunk take 33 bytes, so the first answer breaks off inside the
    // header and cannot be decoded. The second fails as a request.
    for (const FaultyService::Response& failure :
         {FaultyService::Response{.body = Image(6, 6).EncodePng().substr(0, 30)},
          FaultyService::Response{.status = 500}}) {
        service.Answer("/a.png", failure);
        // Cleared so that the wait below ends only when the panel sets the default picture anew.
        // Raising the state change makes it fetch the avatar again.
        Panel().avatarImage->texture = nullptr;
        Auth().OnAuthStateChanged.Raise();
        EXPECT_TRUE(RunInRealTimeUntil([] { return Panel().avatarImage->texture == Panel().defaultAvatar; }, 5));
    }
}

}  // namespace
}  // namespace gravlin
