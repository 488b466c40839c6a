/*
 * Builds a screen for trying out race rooms by hand. A test controller sits on the screen's
 * object; the input fields and readouts are handed to it, and the buttons call its methods. The
 * controller is added before the widgets, because its members are filled in as each one is made.
 */
#include "content/online/room_test_scene.h"

#include "content/scenes/scene_builders.h"
#include "game_state/theme/theme.h"
#include "multiplayer/room_test/multiplayer_room_test_controller.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin {
namespace {

using Panel = TavrimoIntegration::Network::MultiplayerRoomTestController;
using theme::Node;

/// A labelled block of raw text that grows downwards.
Ref<Label> Readout(const Node& parent, const char* caption) {
    const Node column = parent.Panel(caption).Grow().Gap(6);
    column.Caption(caption);
    // The label's name comes from its caption, so "Room" gives "RoomText"; renaming a caption
    // renames the object as well.
    return column.Text("", 20).Named(std::string(caption) + "Text");
}

void AddActions(const Node& card, Panel& panel) {
    // Pairs each caption with a method that takes nothing and returns nothing, so another such
    // action needs only a new row. The order here is the order on screen.
    const struct {
        const char* caption;
        void (Panel::*action)();
    } actions[] = {
        {"Ensure Client", &Panel::EnsureClient},    {"Create Room", &Panel::CreateRoom},
        {"Join By Id", &Panel::JoinRoomById},       {"Join By Code", &Panel::JoinRoomByCode},
        {"Ready", &Panel::SetReady},                {"Unready", &Panel::SetUnready},
        {"Refresh", &Panel::RefreshRoom},           {"Recover Events", &Panel::RecoverEvents},
        {"Leave", &Panel::LeaveRoom},               {"Close", &Panel::CloseRoom},
        {"Launch", &Panel::LaunchRoom},             {"Launch P2P", &Panel::LaunchRoomP2P},
        {"Launch Dedicated", &Panel::LaunchRoomDedicated},
    };
    const Node grid = card.Grid(7, "Actions").Gap(8);
    // Called through a lambda, outside the table. With the table's thirteen actions it makes
    // fourteen buttons, two full sevens. The captured reference names the component itself, not a
    // local, so it stays usable after this function returns.
    grid.Button("Init Client").Compact().OnClick(&panel, [&panel] { panel.InitializeTestClient(); });
    for (const auto& [caption, action] : actions) grid.Button(caption).Compact().OnClick(&panel, action);
}

}  // namespace

void BuildRoomTestScene() {
    // Comes first, so the process services are added before the test controller is.
    AddProcessServices();

    const Node screen = theme::Screen("RoomTestScreen");
    screen.Swatch(theme::kInk).Stretch();
    auto& panel = screen.Object().Add<Panel>();
    const Node card = screen.Column("RoomTest").Gap(14).Stretch({40, 40, 40, 40});
    card.Heading("Race Room Test");

    const Node inputs = card.Row("Inputs").Gap(10);
    panel.roomIdInput = inputs.TextField("RoomId", "Room id").Width(640);
    panel.joinCodeInput = inputs.TextField("JoinCode", "Join code").Width(200);
    panel.vehicleIdInput = inputs.TextField("VehicleId", "Vehicle").Width(150);
    // These strings are the choices that the controller can read from the dropdown, so a change to
    // one must match what the controller expects.
    panel.launchModeDropdown = inputs.Dropdown("LaunchMode", {"auto", "p2p", "dedicated"}).Width(180);
    AddActions(card, panel);

    const Node readouts = card.Row("Readouts").Gap(14).Grow();
    // Each readout grows, so the three share the row, and the controller writes to them through
    // the labels kept here.
    panel.statusText = Readout(readouts, "Room");
    panel.eventsText = Readout(readouts, "Events");
    panel.matchInfoText = Readout(readouts, "Match");
}

}  // namespace gravlin
