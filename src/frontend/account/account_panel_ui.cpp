/*
 * Mirrors the sign-in state in the account panel and passes button clicks to the auth manager.
 * While enabled, the panel redraws on each state change through RefreshUI, which reads everything
 * afresh from the manager instead of keeping a copy. The avatar is the one part that arrives late:
 * a routine downloads it and swaps the picture in afterwards. Where no manager exists, clicks have
 * no effect and the widgets keep what they show.
 */
#include "frontend/account/account_panel_ui.h"

#include "frontend/widgets.h"
#include "platform/core/log.h"
#include "platform/net/downloads.h"
#include "platform/os/clipboard.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"
#include "platform_client/auth/tavrimo_auth_manager.h"

namespace gravlin {
namespace {

using TavrimoIntegration::TavrimoAuthManager;

void SetUsable(Button* button, bool usable) {
    if (button) button->interactable = usable;
}

}  // namespace

void AccountPanelUI::OnEnable() {
    HookButtons();
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance())
        auth->OnAuthStateChanged.Subscribe(this, &AccountPanelUI::RefreshUI);
    // Changes made while the panel was disabled were not heard, so the present state is drawn once
    // here.
    RefreshUI();
}

void AccountPanelUI::OnDisable() {
    UnhookButtons();
    // The manager is looked up again, since it may be absent by now.
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->OnAuthStateChanged.Unsubscribe(this);
}

/// Unhooking first keeps each handler attached once, however often the panel is shown.
void AccountPanelUI::HookButtons() {
    UnhookButtons();
    // Takes the handler as a member pointer, so that the null check is written once for all six
    // buttons.
    const auto hook = [this](Button* button, void (AccountPanelUI::*handler)()) {
        if (button) button->OnClick.Subscribe(this, handler);
    };
    hook(signInButton, &AccountPanelUI::OnSignInClicked);
    hook(signOutButton, &AccountPanelUI::OnSignOutClicked);
    hook(refreshButton, &AccountPanelUI::OnRefreshClicked);
    hook(guestModeButton, &AccountPanelUI::OnGuestModeClicked);
    hook(copyAddressButton, &AccountPanelUI::OnCopyAddressClicked);
    hook(cancelSignInButton, &AccountPanelUI::OnCancelSignInClicked);
}

void AccountPanelUI::UnhookButtons() {
    for (Button* button : {signInButton.Get(), signOutButton.Get(), refreshButton.Get(), guestModeButton.Get(),
                           copyAddressButton.Get(), cancelSignInButton.Get()})
        if (button) button->OnClick.Unsubscribe(this);
}

// The manager tells of a sign-in or a sign-out only when it ends, so the panel shows at once that one has begun.
void AccountPanelUI::OnSignInClicked() {
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->BeginSignIn();
    RefreshUI();
}

void AccountPanelUI::OnSignOutClicked() {
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->SignOut();
    RefreshUI();
}

void AccountPanelUI::OnRefreshClicked() {
    // Nothing is redrawn here; the panel changes when the manager next raises OnAuthStateChanged.
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->RefreshProfile();
}

void AccountPanelUI::OnGuestModeClicked() {
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->EnterGuestMode();
}

void AccountPanelUI::OnCopyAddressClicked() {
    const TavrimoAuthManager* auth = TavrimoAuthManager::Instance();
    // There is nothing to copy unless a sign-in address is on offer.
    if (!auth || auth->SignInAddress().empty()) return;
    if (const Status copied = Clipboard::Copy(auth->SignInAddress()); !copied)
        Log::Warning("[AccountPanel] Could not copy the sign-in address: {}", copied.Error());
}

void AccountPanelUI::OnCancelSignInClicked() {
    if (TavrimoAuthManager* auth = TavrimoAuthManager::Instance()) auth->CancelSignIn();
}

void AccountPanelUI::RefreshUI() {
    const TavrimoAuthManager* auth = TavrimoAuthManager::Instance();
    if (!auth) return;
    SetText(playerNameText, auth->GetDisplayName());
    SetText(rankText, auth->GetStatusLabel());
    // A problem outranks the busy text, which in turn outranks the plain status.
    const std::string& problem = auth->SignInProblem();
    // A problem may come while the sign-in still waits: a browser that would not start leaves the address to open.
    SetText(syncStatusText, !problem.empty() ? problem : auth->IsBusy() ? "Syncing..." : auth->GetStatusLabel());
    const std::string& address = auth->SignInAddress();
    SetText(signInAddressText, "No browser? Open this address in one: " + address);
    // The address, its copy button and the cancel button come and go together, tied to the address
    // and not to the busy flag.
    Show(signInAddressText, !address.empty());
    Show(copyAddressButton, !address.empty());
    Show(cancelSignInButton, !address.empty());

    // Busy disables all four buttons below. When idle, a session allows sign-out and refresh but
    // not sign-in; guest mode without a session allows both sign-in and sign-out.
    const bool idle = !auth->IsBusy(), session = auth->HasValidSession();
    SetUsable(signInButton, idle && !session);
    SetUsable(signOutButton, idle && (session || auth->GuestMode()));
    SetUsable(refreshButton, idle && session);
    SetUsable(guestModeButton, idle);
    UpdateAvatar(auth->GetAvatarUrl());
}

void AccountPanelUI::UpdateAvatar(const std::string& avatarUrl) {
    if (!avatarImage) return;
    // An older download that ended late could otherwise replace the newer picture.
    avatarLoadRoutine.Stop();
    // With no address the default is set even when it is null, which clears the picture.
    if (avatarUrl.empty()) return ShowAvatar(defaultAvatar);
    // The picture shown so far stays until the download ends.
    avatarLoadRoutine = StartRoutine(LoadAvatarRoutine(avatarUrl));
}

// Taken by value because the routine outlives the call that starts it; a reference could dangle by
// the time the download resumes it.
Routine AccountPanelUI::LoadAvatarRoutine(std::string avatarUrl) {
    Result<Image> avatar = co_await Http::DownloadImage(avatarUrl);
    if (avatar) co_return ShowAvatar(MakeTexture(std::move(*avatar), {.repeat = false}));
    // A failed download falls back to the default, or keeps the present picture when no default is
    // set.
    if (defaultAvatar) ShowAvatar(defaultAvatar);
}

void AccountPanelUI::ShowAvatar(const std::shared_ptr<Texture>& picture) const {
    // Checked again because the image may have gone while the download was running.
    if (avatarImage) avatarImage->texture = picture;
}

}  // namespace gravlin
