#pragma once

#include "game_state/theme/theme.h"

namespace gravlin {

class MainMenuManager;
class VehicleSelectionManager;

void AddMainPanel(theme::Node screen, MainMenuManager& menu);
void AddFlyerPanel(theme::Node screen, MainMenuManager& menu);
void AddShowroomPanel(theme::Node screen, MainMenuManager& menu, VehicleSelectionManager& showroom);
void AddCustomizationPanel(theme::Node screen, VehicleSelectionManager& showroom);
/// Hidden until the main menu's account button shows it.
void AddAccountPanel(theme::Node screen, MainMenuManager& menu);
/// The party lobby, with its controller.
void AddLobbyPanel(theme::Node screen, MainMenuManager& menu);
/// On a canvas of its own, so that it lies in front of whatever the menu opens with.
void AddUnlockPopup(MainMenuManager& menu);

/// Darkens the left of the garage, where the menu's text stands.
void AddSideShade(theme::Node page);
/// The back button and the title along the top of a page. Returns the button.
theme::Node AddPageHeader(theme::Node page, std::string step, std::string title);

}  // namespace gravlin
