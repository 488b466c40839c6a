/*
 * Builds the page on which the player picks an event: a scrolling row of flyer cards after a note
 * with the lifetime score. The page does not make the cards itself; it gives EventSelectionGrid
 * the row, the list of flyers and BuildFlyerCard as the recipe for one card. That recipe leaves
 * the texts empty and stores their nodes in the card's EventFlyerDisplayItem. Cancel and the back
 * button both close the page through the menu.
 */
#include "content/events/event_flyers.h"
#include "content/screens/menu_screens.h"
#include "frontend/events/event_flyer_display_item.h"
#include "frontend/events/event_selection_grid.h"
#include "frontend/menu/main_menu_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/core/text.h"
#include "platform/ui/widgets/scroll_view.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr float kCardWidth = 384;
constexpr float kPaperMargin = 6;
// The art fills the card between its margins at 3:4: (384 - 12) * 4 / 3 = 496 high.
constexpr float kArtHeight = (kCardWidth - 2 * kPaperMargin) * 4 / 3;
/// Room before the first card, which also keeps the chosen card's neighbour in view.
constexpr float kLeadIn = 456;

// The overlay is a child of the art, so it dims the picture alone and leaves the details below it
// readable.
void AddLockOverlay(Node art, EventFlyerDisplayItem& item) {
    const Node lock = art.Column("Lock").Stretch().Fill(theme::kInk.WithAlpha(0.62f));
    lock.Align(Anchor::Bottom).Pad(0, 76);
    const Node tag = lock.Column().Fill(theme::kInk.WithAlpha(0.92f)).Round(12).Pad(34, 22).Gap(6).Centered();
    tag.Caption("Unlocks at");
    item.unlockScoreText = tag.Text("", 40).Face(Font::Display);
    item.lockOverlayVisual = lock;
}

void AddCardDetails(Node card, EventFlyerDisplayItem& item) {
    const Node details = card.Column("Details").Fill(theme::kPanel.WithAlpha(1)).Pad(20, 18).Gap(6);
    item.sponsorNameText =
        details.Caption("").Ink(theme::kAccentLight).TextSize(18).OneLine(Overflow::Shrink).Height(24);
    // One shrinking line at a fixed height keeps the cards equally tall, however long an event's
    // name is.
    item.headerDetailsText = details.Heading("", 32).OneLine(Overflow::Shrink).Height(38);
    // The lines of the rules begin with two blanks.
    item.rulesetMetricsText = details.Text("", 22).Muted().OneLine(Overflow::Shrink).Pad({-11, 4, 0, 8});
    details.Rule();

    const Node best = details.Row().Pad({0, 6, 0, 0}).Gap(10);
    item.starImages = best.Stars(30).All<Picture>();
    item.starFilled = theme::StarFilled();
    item.starEmpty = theme::StarEmpty();
    item.bestScoreText = best.Text("", 20).Bold().OneLine(Overflow::Shrink).Grow().Align(Anchor::Right);
}

void BuildFlyerCard(SceneObject& object) {
    const Node card = Node(object).Down().Width(kCardWidth).Pad(kPaperMargin).Fill(kWhite).Round(8);
    auto& item = object.Add<EventFlyerDisplayItem>();
    item.actionSelectionButton = object.Add<Button>();
    // The button sits on the card's own object, so the whole card takes the click, but focus does
    // not stop on it.
    item.actionSelectionButton->focusable = false;
    item.chosenMarker = card.Box("Glow").Stretch().Round(8).Glow(theme::kAccent.WithAlpha(0.85f), 34);

    const Node art = card.Art({}).Height(kArtHeight);
    item.streetArtImage = art;
    AddLockOverlay(art, item);
    AddCardDetails(card, item);
}

// Stands in the room that the row's left padding leaves. At 340 wide it clears the first card only
// while kScreenMargin is at most 456 - 340 = 116. The score is read once, as the panel is built.
void AddLeadIn(Node row) {
    const Node note = row.Column("LeadIn").Pin(Anchor::Left, {theme::kScreenMargin, 0}).Width(340).Gap(10);
    note.Caption("Your lifetime Dx");
    note.Title(FormatGrouped(DriftKingProgressionManager::LifetimeScore())).Ink(theme::kGold);
    note.Swatch(theme::kAccent).Size(104, 10).Slant(0.5f);
    note.Text("Every point you drift counts. Raise your total to get invited to bigger meets.").Muted().Pad(0, 10);
}

}  // namespace

void AddFlyerPanel(Node screen, MainMenuManager& menu) {
    const Node page = screen.Page("EventFlyerSelectionPanel").Hidden().Fill(theme::kInk.WithAlpha(0.84f));
    page.OnCancel(&menu, &MainMenuManager::CloseEventFlyerSelection);
    AddPageHeader(page, "Step 1 of 2", "Pick your event").OnClick(&menu, &MainMenuManager::CloseEventFlyerSelection);

    // Card and gap together make one pitch, which is also the wheel step below, so a step moves by
    // one card. A pitch under kCardWidth would make the gap negative.
    const Node row = page.ScrollRow("Flyers").Gap(EventSelectionGrid::kCardPitch - kCardWidth).Align(Anchor::Left);
    row.Pad({kLeadIn, 0, theme::kScreenMargin, 0});
    AddLeadIn(row);
    // The row is the content that scrolls; its parent is the window that holds the ScrollView.
    const Node window = row.Parent().Stretch({0, 160, 0, 110}).Entrance({80, 0});
    window.Get<ScrollView>().wheelStep = EventSelectionGrid::kCardPitch;

    page.Object().Add<EventSelectionGrid>([&](EventSelectionGrid& grid) {
        grid.gridContentContainer = row;
        grid.flyerUIInstancePrefab = {"Flyer", BuildFlyerCard};
        grid.mainManager = menu;
        grid.scrollRect = window;
        grid.nativeFlyersList = AllEventFlyers();
    });
    menu.eventFlyerSelectionPanel = page;
}

}  // namespace gravlin
