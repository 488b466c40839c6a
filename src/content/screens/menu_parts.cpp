/*
 * Holds parts that menu pages share, and the popup for unlocks.
 */
#include "content/screens/menu_screens.h"
#include "frontend/menu/main_menu_manager.h"

namespace gravlin {

using theme::Node;

void AddSideShade(Node page) {
    constexpr float kSolidWidth = 420;
    constexpr float kFadeWidth = 520;
    const Color shade = theme::kInk.WithAlpha(0.8f);
    // No gap, or a bright seam would show between the two bands. Together they reach 420 + 520 =
    // 940.
    const Node band = page.Row("Shade").Gap(0).Stretch();
    band.Swatch(shade).Width(kSolidWidth);
    band.Box().Gradient(shade, shade.WithAlpha(0)).Width(kFadeWidth);
}

Node AddPageHeader(Node page, std::string step, std::string title) {
    const Node header = page.Row("Header").Gap(28).Dock(Anchor::TopLeft).Align(Anchor::Left);
    const Node back = header.IconButton("Button_Back", "←").Size(80, 80);
    // Focus skips the arrow. What a click does is left to the caller, which gets the button back.
    back.Get<Button>().focusable = false;
    const Node texts = header.Column().Gap(4);
    texts.Caption(std::move(step)).Ink(theme::kAccentLight);
    texts.Heading(std::move(title), 64);
    return back;
}

void AddUnlockPopup(MainMenuManager& menu) {
    const Node window = theme::Screen("UnlockCanvas", 20).Modal("UnlockPopup").Width(820).Gap(26);
    window.Heading("The streets noticed");
    menu.unlockPopupText = window.Text("", 28).Bold().Ink(theme::kGold);
    menu.closeUnlockPopupButton = window.Button("Nice!").Primary();
    // Hides the parent of the window, so the whole modal page starts out of sight and not just its
    // box.
    menu.unlockPopupPanel = window.Parent().OnCancel(&menu, &MainMenuManager::CloseUnlockPopup).Hidden();
}

}  // namespace gravlin
