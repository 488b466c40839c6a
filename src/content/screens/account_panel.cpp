/*
 * Builds the account window and hands its changing parts to an AccountPanelUI on the page around
 * it. The component is added first, since the rows that follow store their nodes in its fields as
 * they are laid out from top to bottom. The texts start empty. Close and the cancel action both go
 * through the menu's ToggleAccountPanel, while the other buttons are only handed over.
 */
#include "content/kit/patterns.h"
#include "content/screens/menu_screens.h"
#include "frontend/account/account_panel_ui.h"
#include "frontend/menu/main_menu_manager.h"
#include "platform/render/texture.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr float kAvatarSide = 148;

/// Head and shoulders in the accent colour, for a player without a picture of their own.
std::shared_ptr<Texture> Silhouette() {
    const Image picture = kit::patterns::Painted(128, [](float u, float v) {
        const Vec2 head{u - 0.5f, v - 0.4f}, shoulders{(u - 0.5f) * 0.8f, v - 1.02f};
        // The head is a circle of radius 0.2 about (0.5, 0.4), so it ends at v = 0.6. The
        // shoulders would begin at v = 0.62; the cut at 0.66 widens the gap between them. Scaling
        // u by 0.8 lets them reach 0.4 / 0.8 = 0.5 to either side near v = 1, the full width of
        // the picture.
        const bool inside = Length(head) < 0.2f || (Length(shoulders) < 0.4f && v > 0.66f);
        return inside ? theme::kAccentLight : Lerp(theme::kControl, theme::kInk, v * 0.6f).WithAlpha(1);
    });
    return MakeTexture(picture, {.repeat = false});
}

}  // namespace

void AddAccountPanel(Node screen, MainMenuManager& menu) {
    const Node window = screen.Modal("AccountPanel").Width(720).Gap(14);
    const Node page = window.Parent();
    page.OnCancel(&menu, &MainMenuManager::ToggleAccountPanel);
    menu.accountPanel = page;
    // Set while the component is being added, because the avatar picture below is made from this
    // field.
    auto& panel = page.Object().Add<AccountPanelUI>([](AccountPanelUI& ui) { ui.defaultAvatar = Silhouette(); });

    window.Caption("Tavrimo account");
    const Node who = window.Row().Gap(28).Align(Anchor::Left).Pad({0, 6, 0, 10});
    panel.avatarImage = who.Art(panel.defaultAvatar).Named("Avatar").Size(kAvatarSide, kAvatarSide).Round();
    const Node lines = who.Column().Gap(8).Grow();
    panel.playerNameText = lines.Heading("", 46).Named("PlayerName").OneLine(Overflow::Shrink);
    panel.rankText = lines.Text("").Named("Status");
    panel.syncStatusText = lines.Text("", 22).Named("SyncStatus").Muted();
    // While a sign-in waits: the page's address across the panel, which leaves room for the buttons beneath it.
    panel.signInAddressText = window.Text("", 16).Named("SignInAddress").Muted();
    const Node waiting = window.Row().Gap(12);
    panel.copyAddressButton = waiting.Button("Copy Address").Compact().Grow();
    panel.cancelSignInButton = waiting.Button("Cancel Sign-In").Compact().Grow();

    const Node first = window.Row().Gap(12);
    panel.signInButton = first.Button("Sign In").Primary().Grow().FocusFirst();
    panel.guestModeButton = first.Button("Play as Guest").Grow();
    const Node second = window.Row().Gap(12);
    panel.refreshButton = second.Button("Refresh Profile").Compact().Grow();
    panel.signOutButton = second.Button("Sign Out").Compact().Grow();
    window.Button("Close").Compact().OnClick(&menu, &MainMenuManager::ToggleAccountPanel);
}

}  // namespace gravlin
