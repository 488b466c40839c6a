/*
 * Builds the party lobby page and the controller that runs it. One window holds two views, one for
 * making or joining a room and one for the room itself, and the second starts hidden. The
 * controller is created before the views, because they bind their buttons to it or store their
 * nodes in its fields. At the end menu and controller each hold a reference to the other.
 */
#include "content/events/event_flyers.h"
#include "content/screens/menu_screens.h"
#include "frontend/menu/main_menu_manager.h"
#include "multiplayer/lobby/lobby_room_member_row_ui.h"
#include "multiplayer/lobby/multiplayer_lobby_controller.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin {
namespace {

using TavrimoIntegration::UI::LobbyRoomMemberRowUI;
using TavrimoIntegration::UI::MultiplayerLobbyController;
using theme::Node;
using Lobby = MultiplayerLobbyController;

constexpr float kWindowWidth = 660;
constexpr float kRowHeight = 58;

// Recipe for one row of the member list, which the controller receives as memberRowPrefab. The
// component is added first because the row's fill starts from its waitingColor.
void BuildMemberRow(SceneObject& object) {
    auto& row = object.Add<LobbyRoomMemberRowUI>();
    const Node line = Node(object).Across().Height(kRowHeight).Pad({0, 0, 22, 0}).Gap(14).Round(10);
    row.rowBackground = line.Fill(row.waitingColor);
    // A thin strip, 58 - 18 = 40 high, so it stays clear of the row's rounded corners.
    row.readyCheckmark = line.Swatch(theme::kGood).Size(6, kRowHeight - 18).Round();
    row.crownIcon = line.Text("★", 26).Ink(theme::kGold).OneLine(Overflow::Spill);
    row.playerNameText = line.Heading("", 26).Rich().OneLine().Grow();
    row.vehicleText = line.Text("", 20).Muted().OneLine(Overflow::Spill);
    // The fixed width keeps the column before it in line from row to row, whatever the status
    // says. The name takes up the slack, as it alone grows.
    row.readyStatusText = line.Text("", 20).Bold().OneLine(Overflow::Spill).Width(128).Align(Anchor::Right);
}

// The buttons of this view call the controller directly, unlike those of the room, which are
// stored in its fields. The code field is stored too, since JoinByCode is called without the text.
void AddCreateAndJoin(Node window, Lobby& lobby) {
    const Node view = window.Column("CreateJoin").Gap(theme::kGap);
    view.Heading("Race your friends", 40);
    view.Text("Pick an event and make a room, then share its code. Or join a friend's room with theirs.")
        .Muted()
        .Pad({0, 0, 0, 10});
    const Node make = view.Row().Gap(12);
    make.Button("Choose Event").Width(250).OnClick(&lobby, &Lobby::OnSelectEventClicked);
    make.Button("Create Room").Primary().Grow().FocusFirst().OnClick(&lobby, &Lobby::CreateRoom);
    view.Rule();
    view.Caption("Have a code?").Pad({0, 8, 0, 0});
    const Node row = view.Row().Gap(12);
    lobby.joinCodeInput = row.TextField("JoinCode", "Join code").Grow();
    row.Button("Join").OnClick(&lobby, &Lobby::JoinByCode);
    lobby.createJoinSubPanel = view;
}

void AddRoom(Node window, Lobby& lobby) {
    const Node view = window.Column("Room").Gap(14);
    lobby.roomCodeText = view.Heading("", 56).Ink(theme::kGold).OneLine(Overflow::Shrink);
    const Node facts = view.Row().Gap(16);
    lobby.eventInfoText = facts.Text("", 24).Bold().OneLine(Overflow::Shrink).Grow();
    lobby.memberCountText = facts.Caption("").OneLine(Overflow::Spill);
    // Left empty here: the rows are made from the prefab and belong in this column.
    lobby.memberListContainer = view.Column("Members").Gap(8).Pad({0, 4, 0, 10});

    const Node ready = view.Row().Gap(12);
    lobby.readyButton = ready.Button("Ready").Compact().Grow();
    lobby.unreadyButton = ready.Button("Unready").Compact().Grow();
    const Node choices = view.Row().Gap(12);
    lobby.selectVehicleButton = choices.Button("Select Vehicle").Compact().Grow();
    lobby.selectEventButton = choices.Button("Select Event").Compact().Grow();

    const Node start = view.Row().Gap(12);
    lobby.launchModeDropdown = start.Dropdown("LaunchMode", {"Auto", "Player host", "Dedicated"}).Width(250);
    lobby.startMatchButton = start.Button("Start Match").Primary().Grow();

    const Node leave = view.Row().Gap(12);
    lobby.leaveRoomButton = leave.Button("Leave Room").Compact().Grow();
    lobby.closeRoomButton = leave.Button("Close Room").Compact().Grow();
    // Hidden as a whole, so the window opens on the create and join view.
    lobby.lobbyStatusSubPanel = view.Hidden();
}

}  // namespace

void AddLobbyPanel(Node screen, MainMenuManager& menu) {
    const Node page = screen.Page("LobbyPanel").Hidden();
    AddSideShade(page);
    // The controller lives on a scene object of its own, not on the page, so hiding the page does
    // not deactivate it.
    auto& lobby = Scene::Create("MultiplayerLobbyController").Add<Lobby>([&](Lobby& configured) {
        configured.mainMenuManager = menu;
        configured.memberRowPrefab = {"MemberRow", BuildMemberRow};
        configured.eventFlyers = AllEventFlyers();
    });
    page.OnCancel(&lobby, &Lobby::CloseLobbyAndReturnToMainMenu);
    lobby.backToMainMenuButton = AddPageHeader(page, "Online", "Party lobby");

    const Node window = page.Panel("Window").Pin(Anchor::TopLeft, {theme::kScreenMargin, 176}).Width(kWindowWidth);
    window.Gap(theme::kGap).Entrance({-40, 0});
    AddCreateAndJoin(window, lobby);
    AddRoom(window, lobby);
    // Added to the window after both views, so the status line stands below whichever of them is
    // shown.
    lobby.statusText = window.Text("", 20).Muted().Named("LobbyStatus").Pad({0, 6, 0, 0});

    lobby.lobbyRootPanel = page;
    menu.lobbyController = lobby;
}

}  // namespace gravlin
