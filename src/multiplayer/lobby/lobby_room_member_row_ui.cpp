/*
 * Fills one member row from a room member record and the owner's player id. Populate can be called
 * again for another member, since it sets the texts, colours and icons anew instead of adding to
 * them.
 */
#include "multiplayer/lobby/lobby_room_member_row_ui.h"

#include "frontend/widgets.h"
#include "multiplayer/session/local_driver.h"
#include "platform/ui/picture.h"
#include "platform/ui/text/markup.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin::TavrimoIntegration::UI {

void LobbyRoomMemberRowUI::Populate(const TavrimoRaceRoomMember& member, const std::string& ownerPlayerId) {
    const bool isOwner = member.playerId == ownerPlayerId;
    // Escaping comes before the host tag is appended, so only the tag's own markup is interpreted.
    const std::string name = EscapeMarkup(Network::CleanDriverName(member.displayName));
    SetText(playerNameText, isOwner ? name + "  <size=70%><color=#FFD700>[HOST]</color></size>" : name);
    SetText(vehicleText, member.vehicleId.empty() ? "No vehicle" : "Vehicle #" + member.vehicleId);
    if (readyStatusText) {
        readyStatusText->text = member.ready ? "✓ Ready" : "Waiting...";
        readyStatusText->color = member.ready ? kReadyInk : kWaitingInk;
    }
    // Ownership outranks readiness here: an owner who is ready still gets hostColor, and only the
    // status text and checkmark show the difference.
    if (rowBackground) rowBackground->color = isOwner ? hostColor : member.ready ? readyColor : waitingColor;
    Show(crownIcon, isOwner);
    Show(readyCheckmark, member.ready);
}

}  // namespace gravlin::TavrimoIntegration::UI
