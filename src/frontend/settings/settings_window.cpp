// What the settings window looks like, and what each of its categories holds.

#include "frontend/settings/settings_menu_manager.h"
#include "frontend/settings/settings_rows.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "gameplay/crowd/crowd_settings_manager.h"
#include "platform/ui/widgets/slider.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr int kSortOrder = 1000;
/// The window is laid out small and shown larger, so that its smallest text reads well at 1280 by 720.
constexpr float kMagnification = 1.35f;

// Rounds to whole percent: 0.456 reads "46%".
std::string PercentText(float share) {
    return std::to_string(RoundToInt(share * 100)) + "%";
}

// The margins at both ends absorb float error, so a slider dragged to its end still gets the word.
// Just inside them the plain percentage returns: 0.004 reads "0%" and 0.9985 reads "100%" without
// the "(Full)".
std::string DensityText(float density) {
    return density <= 0.001f ? "Off" : density >= 0.999f ? "100% (Full)" : PercentText(density);
}

Node AddModal(Node root) {
    const Node modal = root.Column("SettingsModal").Size(900, 620).Pad(16).Gap(12).Entrance();
    // The children are still laid out within 900 by 620; on the canvas the box then takes up 1215
    // by 837.
    modal.Object().SetLocalScale(Vec3{kMagnification});
    return modal.Fill({0.12f, 0.12f, 0.14f, 0.98f}).Round(14).Border({0.2f, 0.8f, 1, 1}, 1.2f);
}

}  // namespace

// Creates the frame that stays for the life of the window and stores the references that `Open`
// and `ShowCategory` rely on. No category's rows are built here; the first `Open` does that.
void SettingsMenuManager::BuildMenu() {
    const Node canvas = theme::Screen(Object(), "SettingsMenuCanvas", kSortOrder);
    const Node dimmer = canvas.Page("SettingsRoot").Fill({0, 0, 0, 0.55f});
    // The dimmer covers the page, so clicks beside the modal do not reach what lies behind it.
    dimmer.Get<Picture>().blocksPointer = true;
    dimmer.Get<FocusLayer>().forgetsFocus = true;
    menuCanvas = canvas;
    root = dimmer;

    const Node modal = AddModal(dimmer);
    detailTitle = modal.Heading("SETTINGS", 26).Height(44).Centered();

    const Node body = modal.Row("Body").Gap(12).Grow();
    const Node sidebar = body.Column("Sidebar").Width(200).Gap(8).Pad(12).Fill({1, 1, 1, 0.04f}).Round(8);
    // The order here is the order of the sidebar. An id serves as button text, as the search key
    // of `ShowCategory` and, in capitals, as the heading, and one of them must match the initial
    // `activeCategory`. The buttons are filled in by the loop below.
    categories = {{"Graphics", &SettingsMenuManager::BuildGraphicsCategory},
                  {"Crowd", &SettingsMenuManager::BuildCrowdCategory},
                  {"Audio", &SettingsMenuManager::BuildAudioCategory},
                  {"System", &SettingsMenuManager::BuildSystemCategory}};
    // Each handler keeps its own copy of the id, so it does not depend on the loop variable or on
    // the vector's storage.
    for (Category& category : categories)
        category.button =
            SettingsRows::MakeButton(sidebar, category.id, [this, id = category.id] { ShowCategory(id); }).Height(44);

    const Node rows = body.ScrollColumn("DetailScroll").Named("DetailContent").Gap(10).Pad(14, 10);
    rows.Parent().Grow();
    // `ShowCategory` destroys all children of this node, so only the rows of a category may be put
    // in it. Sidebar and footer lie outside and survive the switch.
    detailContent = rows;

    const Node footer = modal.Row("Footer").Height(48).Gap(10).Pad(6, 0).Align(Anchor::Right);
    SettingsRows::MakeButton(footer, "Reset All", [this] { ResetAll(); });
    SettingsRows::MakeButton(footer, "Apply", [this] { ApplyAll(); });
    SettingsRows::MakeButton(footer, "Close", [this] { Close(); });
}

void SettingsMenuManager::CreateLauncherButton() {
    // The gear hangs on the canvas, not on `root`, so it stays visible while the window is hidden.
    // This needs `BuildMenu` to have run first.
    const Node gear = Node(*menuCanvas).IconButton("SettingsLauncher", "⚙").Size(56, 56).Dock(Anchor::TopRight, 20);
    gear.Fill(SettingsRows::kButtonColor.WithAlpha(0.9f)).TextSize(38).OnClick(this, &SettingsMenuManager::Toggle);
}

void SettingsMenuManager::BuildGraphicsCategory(SettingsRows& rows) {
    // The handlers below capture this reference by value, since they are called long after this
    // method has returned.
    const Ref<GraphicsSettingsManager> graphics = GraphicsSettingsManager::Instance();
    if (!graphics) return rows.AddInfo("Graphics manager not found in this scene.");

    // Kept so that the automatic choice further down can move the highlight.
    const Node presets =
        rows.AddSegmentedControl("Quality Preset", graphics->GetQualityPresetNames(), graphics->currentQualityPreset,
                                 [graphics](int preset) { graphics->SetQualityPreset(preset); });
    rows.AddToggle("V-Sync", graphics->vSyncEnabled, [graphics](bool on) { graphics->SetVSync(on); });
    // The slider works in floats while the manager is given whole frames. The setter and the text
    // round alike, so the number shown is the number set. The key step is a share of the range,
    // hence the division by its width.
    Slider& frameRate = rows.AddSlider(
        "Target FPS", GraphicsSettingsManager::kLowestFrameRate, GraphicsSettingsManager::kHighestFrameRate,
        graphics->targetFrameRate, [graphics](float fps) { graphics->SetTargetFrameRate(RoundToInt(fps)); },
        [](float fps) { return std::to_string(RoundToInt(fps)); });
    // Steps of six meet the usual rates: 30, 60, 90, 120 and 144.
    frameRate.keyStep = 6 / (frameRate.maxValue - frameRate.minValue);
    // The manager picks the preset itself, so the highlight is read back from it afterwards.
    // `HighlightOption` does not call the row's callback, so the preset is not set a second time.
    rows.AddButton("Apply Recommended (Auto)", 40, [graphics, presets] {
        graphics->ApplyRecommendedQuality();
        SettingsRows::HighlightOption(presets, graphics->currentQualityPreset);
    });
    rows.AddInfo(
        "Quality presets map to the engine's quality levels. Lower presets improve performance on weaker hardware.");
}

void SettingsMenuManager::BuildCrowdCategory(SettingsRows& rows) {
    const Ref<Slider> density = rows.AddSlider(
        "Crowd Density", 0, 1, CrowdSettingsManager::Instance()->GetCrowdDensity(),
        [](float value) { CrowdSettingsManager::Instance()->SetCrowdDensity(value); }, DensityText);
    // Makes a click handler for each preset. The handlers move the slider instead of storing a
    // density themselves, leaving it to the slider's change handler to store the value and rewrite
    // the text.
    const auto preset = [density](float value) { return [=] { density->SetValue(value); }; };
    rows.AddMiniButtons({{"Off", preset(CrowdSettingsManager::PresetOff)},
                         {"Low", preset(CrowdSettingsManager::PresetLow)},
                         {"Med", preset(CrowdSettingsManager::PresetMedium)},
                         {"Full", preset(CrowdSettingsManager::PresetFull)}});
    rows.AddInfo(
        "This SCALES the crowd rather than setting a fixed number. 0 = no crowd at all; 1 = the game's current 100% "
        "maximum. In-between values thin the crowd proportionally. The game still scales attendance by your "
        "progression rank — this slider is an extra multiplier on top of that.");
}

void SettingsMenuManager::BuildAudioCategory(SettingsRows& rows) {
    // `SetMasterVolume` is static, so it can be handed over as a plain function. Each change is
    // saved and heard at once, without "Apply". The range of 0 to 1 matters because the setter
    // itself does not clamp.
    rows.AddSlider("Master Volume", 0, 1, MasterVolume(), SetMasterVolume, PercentText);
    rows.AddInfo("Master volume affects all game audio through the global audio listener.");
}

void SettingsMenuManager::BuildSystemCategory(SettingsRows& rows) {
    // Does the same as "Reset All" in the footer, for every category and not just this one.
    rows.AddButton("Open Data / Reset All", 44, [this] { ResetAll(); });
    rows.AddMiniButtons({{"Close Menu", [this] { Close(); }}});
    rows.AddInfo(
        "All settings are saved automatically to your device (preferences.db) and restored the next time you launch "
        "the game.");
}

}  // namespace gravlin
