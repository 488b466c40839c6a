/*
 * Builds two pages of the menu: the showroom, where a vehicle is picked, and the panel where it is
 * customised. The showroom's nodes are stored on `VehicleSelectionManager`, whose `OnVehicleShown`
 * event then drives the counter, the marks and the look of the confirm button. Arrows, sideways
 * input and buttons call back into the two managers, so no choice is kept here. The customisation
 * panel hands `VehicleCustomizationUI` its containers along with builders for the buttons that go
 * into them.
 */
#include <fmt/core.h>

#include "content/screens/menu_screens.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/showroom/vehicle_customization_ui.h"
#include "frontend/showroom/vehicle_selection_manager.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr float kColumnLeft = 96;
constexpr float kColumnWidth = 560;

/// Arrows either side of one mark for each vehicle, under the turntable. Returns the marks.
std::vector<Ref<Picture>> AddCarousel(Node parent, VehicleSelectionManager& showroom) {
    const Node row = parent.Row("Carousel").Pin(Anchor::Bottom, {0, -130}).Gap(30).Centered();
    // Overrides the horizontal anchor that `Pin` has set, so it must come after it. At 64% of the
    // width the row stands right of the middle, away from the vehicle column, which takes the 560
    // units from 96 to 656.
    row.Rectangle().anchorMin.x = row.Rectangle().anchorMax.x = 0.64f;
    const auto addArrow = [&](std::string name, std::string symbol, void (VehicleSelectionManager::*step)()) {
        const Node arrow = row.IconButton(std::move(name), std::move(symbol)).Size(92, 92).TextSize(40);
        // The arrows answer clicks but never take the focus; sideways input reaches the showroom
        // through the page's focus layer instead.
        arrow.OnClick(&showroom, step).Get<Button>().focusable = false;
    };
    addArrow("Button_Previous", "←", &VehicleSelectionManager::PreviousVehicle);
    const Node marks = row.Row("Marks").Gap(7).Pad(24, 16).Fill(theme::kPanel).Round();
    // The marks are made once, so the showroom must know its vehicles before this panel is built.
    for (int i = 0; i < showroom.GetVehicleCount(); ++i) marks.Swatch(kWhite).Size(17, 14).Slant(0.4f);
    addArrow("Button_Next", "→", &VehicleSelectionManager::NextVehicle);

    std::vector<Ref<Picture>> pictures = marks.All<Picture>();
    // The first picture is the row's own background, from `Fill` above: five vehicles give six
    // pictures. With it gone, mark `i` stands for vehicle `i`, which the colouring in
    // `AddShowroomPanel` relies on.
    pictures.erase(pictures.begin());
    return pictures;
}

/// Returns the line that counts the vehicles.
Node AddVehicleFacts(Node column, VehicleSelectionManager& showroom) {
    // Nodes appear in the order they are added, so the counter lies between the player's line and
    // the vehicle's name. It is returned because the caller's event handler writes it.
    showroom.playerSelectionIndicatorText = column.Heading("", 32).Pad({0, 0, 0, 14});
    const Node count = column.Caption("");
    showroom.vehicleNameText = column.Heading("", 84);
    column.Swatch(theme::kAccent).Size(104, 10).Slant(0.5f);
    const Node state = column.Row().Gap(30).Pad(0, 6).Align(Anchor::TopLeft);
    showroom.unlockText = state.Text("", 24).Bold().OneLine(Overflow::Spill);
    showroom.progressText = state.Text("", 24).Ink(theme::kGold).OneLine(Overflow::Spill);
    const Node rank = column.Row().Gap(12).Pad({0, 0, 0, 22});
    rank.Caption("Your rank");
    showroom.rankText = rank.Heading("", 26);
    return count;
}

// Three discs, one on another: within the 104 units of the frame the dark one measures 94 and the
// sample 86, which leaves a white ring of 5 and a dark ring of 4. The sample carries the name that
// `VehicleCustomizationUI` publishes for it, so it can be found without a stored handle.
void BuildPaintButton(SceneObject& object) {
    const Node frame = Node(object).Size(104, 104).Fill(kWhite).Round();
    object.Add<Button>();
    frame.Swatch(theme::kInk).Stretch(Insets::All(5)).Round();
    frame.Swatch(kWhite).Named(VehicleCustomizationUI::kSampleName).Stretch(Insets::All(9)).Round();
}

// The face leaves 8 units of the frame bare on one side, as a strip of colour. The picture starts
// hidden, so a choice without one shows its caption alone.
void BuildChoiceButton(SceneObject& object) {
    const Node frame = Node(object).Height(64).Fill(kWhite).Round(10);
    object.Add<Button>();
    const Node face = frame.Row().Stretch({8, 0, 0, 0}).Fill(theme::kControl.WithAlpha(0.9f)).Round(9).Pad(20, 0);
    face.Art({}, Fit::Contain).Named(VehicleCustomizationUI::kSampleName).Size(72, 54).Hidden();
    face.Heading("", 25).OneLine(Overflow::Shrink).Grow();
}

void BuildSlotButton(SceneObject& object) {
    const Node button = Node(object).Across().Height(64).Pad(24, 0).Fill(theme::kControl).Round(10);
    object.Add<Button>();
    button.Heading("", 25).OneLine(Overflow::Shrink).Grow();
    button.Text("→").Bold().Ink(theme::kAccentLight);
}

}  // namespace

void AddShowroomPanel(Node screen, MainMenuManager& menu, VehicleSelectionManager& showroom) {
    const Node page = screen.Page("VehicleSelectPanel").Hidden().OnCancel(&menu, &MainMenuManager::CloseVehicleSelect);
    page.Get<FocusLayer>().forgetsFocus = true;
    // A negative `side` steps back; any other value steps forward.
    page.Get<FocusLayer>().OnSideways.Subscribe(
        &showroom, [&showroom](int side) { side < 0 ? showroom.PreviousVehicle() : showroom.NextVehicle(); });
    AddSideShade(page);

    const Node controls = page.Box("Controls").Stretch().Entrance({-40, 0});
    AddPageHeader(controls, "Step 2 of 2", "Pick your ride").OnClick(&menu, &MainMenuManager::CloseVehicleSelect);
    const std::vector<Ref<Picture>> marks = AddCarousel(controls, showroom);

    const Node column = controls.Column("Vehicle").Pin(Anchor::BottomLeft, {kColumnLeft, -130}).Width(kColumnWidth);
    const Ref<Label> count = AddVehicleFacts(column.Column("Facts").Gap(12), showroom);
    const Node confirm = column.Button("Confirm").Primary().Height(92).TextSize(38).FocusFirst();
    confirm.OnClick(&menu, &MainMenuManager::ConfirmVehicleAndLaunchMatch);
    column.Button("Customise").OnClick(&showroom, &VehicleSelectionManager::OpenCustomizationPanel);
    column.Button("Switch").Named("SwitchPlayerBtn").OnClick(&showroom, &VehicleSelectionManager::SwitchPlayer);

    // Runs for each vehicle shown. The marks, the counter and the button are captured by value
    // because they are locals of this function. The index counts from 0, so the first of five
    // reads "Vehicle 1 / 5". `Primary` is applied again for an unlocked vehicle, to undo the fill,
    // glow and ink that a locked one left on the button.
    showroom.OnVehicleShown.Subscribe(&page.Object(), [&showroom, marks, count, confirm](bool unlocked) {
        count->text = fmt::format("Vehicle {} / {}", showroom.CurrentIndex() + 1, showroom.GetVehicleCount());
        for (int i = 0; i < std::ssize(marks); ++i)
            marks[i]->color = i == showroom.CurrentIndex() ? theme::kAccent : kWhite.WithAlpha(0.28f);
        showroom.unlockText->color = unlocked ? theme::kGood : theme::kBad;
        // It stays usable, so that the focus does not jump to another button as the carousel passes a locked car.
        if (unlocked)
            confirm.Primary();
        else
            confirm.Fill(theme::kControl).Glow(kClear, 0).Ink(theme::kMuted.WithAlpha(0.5f));
    });
    showroom.selectThisOneButton = confirm;
    // The side shade is a child of the page, not of `controls`, so it is not among the elements
    // listed here.
    showroom.selectionUIElements = {controls};
    menu.vehicleSelectPanel = page;
}

// Paints and accessories are two columns of one window, and the second starts hidden. "Done"
// belongs to the window itself, so it stays whichever column shows.
void AddCustomizationPanel(Node screen, VehicleSelectionManager& showroom) {
    const Node page = screen.Page("CustomizationPanel").Hidden();
    auto& ui = page.Object().Add<VehicleCustomizationUI>();
    page.OnCancel(&ui, &VehicleCustomizationUI::GoBack);
    AddPageHeader(page, "Make it yours", "Customise").OnClick(&ui, &VehicleCustomizationUI::GoBack);
    const Node window = page.Panel("Window").Pin(Anchor::Left, {theme::kScreenMargin, 60}).Width(600).Gap(26);
    window.Entrance({-40, 0});

    const Node paints = window.Column("Paints");
    ui.skinsPanel = paints;
    ui.skinPanelTitle = paints.Heading("", 36);
    ui.skinButtonContainer = paints.Grid(4, "Swatches").Centered();
    paints.Caption("Accessories").Pad({0, 14, 0, 0});
    ui.slotListContainer = paints.Column("Slots").Gap(12);

    const Node accessories = window.Column("Accessories").Hidden();
    ui.accessoriesPanel = accessories;
    ui.accessoryPanelTitle = accessories.Heading("", 36);
    ui.accessoryButtonContainer = accessories.Column("Choices").Gap(12);
    ui.backToSkinsButton = accessories.Button("Back to paint").Compact();

    ui.closeCustomizationButton = window.Button("Done").Primary();
    ui.vehicleSelectionManager = showroom;
    // Pairs of a name and a builder, from which the buttons in the containers above are made.
    ui.skinButtonPrefab = {"Paint", BuildPaintButton};
    ui.slotButtonPrefab = {"Slot", BuildSlotButton};
    ui.accessoryButtonPrefab = {"Accessory", BuildChoiceButton};
}

}  // namespace gravlin
