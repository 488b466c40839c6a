/*
 * Builds a row of event cards whenever it is enabled and lets the keyboard or a gamepad move the
 * choice along it. OnEnable fills the cards and then selects the stored event; OnFrame eases the
 * scroll and reads input. Each change of choice goes through Select, which settles on a card,
 * recolours the row and sets a scroll target for later frames to approach. Disabling destroys the
 * cards, but selectedIndex survives.
 */
#include "frontend/events/event_selection_grid.h"

#include "frontend/events/event_flyer_display_item.h"
#include "frontend/menu/main_menu_manager.h"
#include "game_state/quilmar_event_flyer.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/focus_layer.h"
#include "platform/ui/widgets/scroll_view.h"
#include "vehicles/input/game_input.h"

namespace gravlin {
namespace {

constexpr float kNearStart = 50;  ///< canvas units
constexpr float kStickPush = 0.6f;

// Gives -1, 0 or 1. Left wins when both ways are held, and the stick counts only beyond 0.6.
int HeldDirection() {
    const float stick = Input::CurrentGamepad() ? Input::CurrentGamepad()->leftStick.x : 0;
    const bool left = GameInput::GetKey(Key::LeftArrow) || GameInput::GetKey(Key::A) ||
                      Input::IsHeld(GamepadButton::PadLeft) || stick < -kStickPush;
    const bool right = GameInput::GetKey(Key::RightArrow) || GameInput::GetKey(Key::D) ||
                       Input::IsHeld(GamepadButton::PadRight) || stick > kStickPush;
    return left ? -1 : right ? 1 : 0;
}

bool WasConfirmed() {
    return GameInput::GetKeyDown(Key::Return) || GameInput::GetKeyDown(Key::KeypadEnter) ||
           Input::WasPressed(GamepadButton::South);
}

}  // namespace

void EventSelectionGrid::OnCreate() {
    // Scrolling the view drops the target, so EaseScroll stops pulling the row back to the chosen
    // card.
    if (scrollRect) scrollRect->OnScrolled.Subscribe(this, [this] { scrollTarget.reset(); });
}

void EventSelectionGrid::OnEnable() {
    keyCooldown = 0;
    PopulateEventGrid();
    SelectLastPlayedEvent();
}

bool EventSelectionGrid::CheckEventUnlocked(const QuilmarEventFlyer* flyer) {
    if (!flyer || DriftKingProgressionManager::LifetimeScore() < flyer->scoreRequiredToUnlock) return false;
    // The prologue needs more than the score: it is open only while it is itself the active event.
    return flyer->eventId != kPrologueEventId || ActiveEvent::Id() == kPrologueEventId;
}

void EventSelectionGrid::PopulateEventGrid() {
    ClearGrid();
    if (!gridContentContainer || !flyerUIInstancePrefab) return;
    for (const auto& flyer : nativeFlyersList) {
        if (!flyer) continue;
        SceneObject& card = Scene::Instantiate(flyerUIInstancePrefab, {}, gridContentContainer);
        card.name = "Flyer_" + flyer->eventId;
        // The lock is worked out once, here; a later change of score shows only after the row is
        // filled again.
        cards.push_back({card, flyer, CheckEventUnlocked(flyer.get())});
        if (auto* item = card.Get<EventFlyerDisplayItem>()) item->PopulateUIFields(flyer, mainManager);
    }
    UpdateCardHighlight();
}

void EventSelectionGrid::ClearGrid() {
    // The exchange empties the list first, so no entry remains in it while the objects are being
    // destroyed.
    for (const Card& card : std::exchange(cards, {}))
        if (card.object) card.object->Destroy();
}

void EventSelectionGrid::SelectLastPlayedEvent() {
    const std::string id = ActiveEvent::Id();
    const auto last = std::ranges::find_if(cards, [&](const Card& card) { return card.flyer->eventId == id; });
    // With no stored event the first card is tried; an event that is not in the row keeps the
    // previous index. Direction 0 lets the choice rest on a locked card.
    Select(id.empty() ? 0 : last == cards.end() ? selectedIndex : static_cast<int>(last - cards.begin()), 0);
}

void EventSelectionGrid::OnFrame() {
    if (cards.empty()) return;
    EaseScroll();
    keyCooldown -= Time::Delta();
    // The cooldown holds back confirming as well as moving. A held direction repeats about five
    // times a second at the default 0.2 s.
    if (keyCooldown <= 0 && FocusLayer::IsInFront(Object())) ReadKeys();
}

void EventSelectionGrid::ReadKeys() {
    if (const int direction = HeldDirection()) {
        keyCooldown = keyRepeatDelay;
        Select(selectedIndex + direction, direction);
    }
    if (WasConfirmed()) ExecuteSelectedEvent();
}

void EventSelectionGrid::Select(int index, int direction) {
    if (cards.empty()) return;
    selectedIndex = index;
    ClampToNextUnlocked(direction);
    UpdateCardHighlight();
    ScrollToSelected();
}

// Wraps at both ends and steps over locked cards: with four cards and card 0 locked, going right
// from 3 gives 4, wraps to 0 and settles on 1. The count of tries ends the search when every card
// is locked.
void EventSelectionGrid::ClampToNextUnlocked(int direction) {
    for (int tries = 0; tries < CardCount(); ++tries) {
        if (selectedIndex < 0) selectedIndex = CardCount() - 1;
        if (selectedIndex >= CardCount()) selectedIndex = 0;
        if (cards[selectedIndex].unlocked) return;
        selectedIndex += direction;
    }
    // The last step may leave the row: with three locked cards, left from 0 ends at -1, which
    // becomes 0 here.
    selectedIndex = std::clamp(selectedIndex, 0, CardCount() - 1);
}

void EventSelectionGrid::UpdateCardHighlight() {
    for (int i = 0; i < CardCount(); ++i) {
        const Card& card = cards[i];
        if (!card.object) continue;
        if (auto* image = card.object->Get<Picture>())
            image->color = !card.unlocked ? lockedCardColor : i == selectedIndex ? selectedCardColor : normalCardColor;
        if (auto* item = card.object->Get<EventFlyerDisplayItem>()) item->SetChosen(i == selectedIndex);
    }
}

void EventSelectionGrid::ScrollToSelected() {
    if (!scrollRect) return;
    // The layout must be current before Range is read, because the cards may have just been
    // created.
    Ui::UpdateLayout();
    // Card 3 lies at 1200; if the range is only 1000, the target is 1000.
    scrollTarget = std::min(selectedIndex * kCardPitch, scrollRect->Range());
    const bool wrapsToFirst = selectedIndex == 0 && scrollRect->Position() > kNearStart;
    const bool wrapsToLast = selectedIndex == CardCount() - 1 && scrollRect->Position() < kNearStart;
    // Jumps to the first card from beyond 50 units, or to the last from nearer the start than
    // that, so a wrap does not glide across the whole row.
    if (wrapsToFirst || wrapsToLast) scrollRect->SetPosition(*scrollTarget);
}

void EventSelectionGrid::EaseScroll() {
    if (!scrollRect || !scrollTarget) return;
    // At 60 frames a second each step covers about 23% of the remaining way. The steps keep
    // shrinking, so the last half unit is snapped.
    const float eased = Lerp(scrollRect->Position(), *scrollTarget, scrollLerpRate * Time::Delta());
    const bool arrived = std::abs(eased - *scrollTarget) < 0.5f;
    scrollRect->SetPosition(arrived ? *scrollTarget : eased);
    if (arrived) scrollTarget.reset();
}

void EventSelectionGrid::ExecuteSelectedEvent() {
    if (selectedIndex < 0 || selectedIndex >= CardCount()) return;
    const Card& card = cards[selectedIndex];
    // The choice can rest on a locked card, so the lock is checked again before launching.
    if (!card.unlocked)
        return Log::Info("Event locked: {}", card.flyer->eventName.empty() ? "Unknown" : card.flyer->eventName);
    if (mainManager) mainManager->SelectAndLaunchEvent(card.flyer);
}

}  // namespace gravlin
