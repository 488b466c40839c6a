#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace gravlin {

class Button;
class Label;
class Picture;
class Texture;

/// The main menu's view of the player's platform account: who is signed in, and the four buttons that change it.
/// The sign-in manager does the work; the panel reads its state and fetches the avatar.
class AccountPanelUI : public Component {
public:
    Ref<Label> playerNameText;
    Ref<Label> rankText;
    Ref<Label> syncStatusText;
    Ref<Label> signInAddressText;  ///< while the sign-in waits, for a player whose browser did not open
    Ref<Button> copyAddressButton;
    Ref<Button> cancelSignInButton;  ///< while the sign-in waits
    Ref<Picture> avatarImage;
    Ref<Button> signInButton;
    Ref<Button> signOutButton;
    Ref<Button> refreshButton;
    Ref<Button> guestModeButton;
    std::shared_ptr<Texture> defaultAvatar;

    void RefreshUI();
    void OnSignInClicked();
    void OnSignOutClicked();
    void OnRefreshClicked();
    void OnGuestModeClicked();
    void OnCopyAddressClicked();
    void OnCancelSignInClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    void HookButtons();
    void UnhookButtons();
    void UpdateAvatar(const std::string& avatarUrl);
    Routine LoadAvatarRoutine(std::string avatarUrl);
    void ShowAvatar(const std::shared_ptr<Texture>& picture) const;

    RoutineHandle avatarLoadRoutine;
};

}  // namespace gravlin
