/*
 * Builds the connection dialog under the match controller's object and gives the controller its
 * widgets: the status text, the address and port fields and the root. The buttons call back into
 * the same controller, which can then read what was typed.
 */
#include "content/online/connection_panel.h"

#include "game_state/theme/theme.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin {

void AddConnectionPanel(TavrimoIntegration::Network::MultiplayerMatchController& controller) {
    using Controller = TavrimoIntegration::Network::MultiplayerMatchController;
    using theme::Node;
    constexpr int kSortOrder = 90;
    constexpr float kInputDelay = 1;  ///< s; the player was steering a moment ago

    const Node card =
        theme::Screen(controller.Object(), "ConnectionCanvas", kSortOrder).Modal("ConnectionPanel").Width(860);
    card.Heading("No connection").Centered();
    controller.statusText = card.Text("").Named("ConnectionStatus").Centered();
    card.Button("Main Menu").Primary().FocusFirst().OnClick(&controller, &Controller::ReturnToMainMenu);

    card.Rule();
    card.Caption("Direct connection");
    const Node row = card.Row();
    controller.ipAddressInput = row.TextField("Address", "127.0.0.1").Grow();
    controller.portInput = row.TextField("Port", "7777").Width(130);
    row.Button("Join").Compact().OnClick(&controller, &Controller::StartClient);
    row.Button("Host").Compact().OnClick(&controller, &Controller::StartHost);
    // The card's parent is stored, not the card, so that showing the root brings up what surrounds
    // the card too. The dialog starts hidden.
    controller.networkUIRoot = card.Parent().TakesFocus(kInputDelay).Hidden();
}

}  // namespace gravlin
