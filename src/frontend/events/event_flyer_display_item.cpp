/*
 * Fills one event card and animates its size. PopulateUIFields keeps the flyer and the menu,
 * writes texts, stars and lock state, and connects the button only when the player's lifetime
 * score reaches the flyer's requirement. A click then passes the kept flyer to the menu. SetChosen
 * flips a flag, and OnFrame moves the scale toward the size that flag implies.
 */
#include "frontend/events/event_flyer_display_item.h"

#include <fmt/core.h>

#include "frontend/menu/main_menu_manager.h"
#include "frontend/widgets.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"

namespace gravlin {

void EventFlyerDisplayItem::PopulateUIFields(std::shared_ptr<const QuilmarEventFlyer> targetData,
                                             MainMenuManager* managerContext) {
    cachedFlyerData = std::move(targetData);
    uiSceneContext = managerContext;
    if (!cachedFlyerData) return;
    const QuilmarEventFlyer& flyer = *cachedFlyerData;

    SetText(headerDetailsText, flyer.eventName);
    SetText(sponsorNameText, flyer.sponsorName.empty() ? "LOCAL MEET" : flyer.sponsorName);
    SetText(rulesetMetricsText, fmt::format("  Target Score: {} PTS\n  Time Limit: {} Seconds\n",
                                            FormatGrouped(flyer.eventTargetScore), flyer.eventTimeLimit));
    if (streetArtImage) streetArtImage->texture = flyer.flyerStreetArt;
    ShowBests();

    // Without a progression manager the score counts as 0, so only flyers that require nothing are
    // open.
    const int score = DriftKingProgressionManager::Instance() ? DriftKingProgressionManager::LifetimeScore() : 0;
    const bool locked = score < flyer.scoreRequiredToUnlock;
    Show(lockOverlayVisual, locked);
    SetText(unlockScoreText, FormatGrouped(flyer.scoreRequiredToUnlock) + " Dx");
    if (!actionSelectionButton) return;
    // Dropping the old subscription first keeps a second fill from connecting the button twice,
    // and disconnects a card that is now locked.
    actionSelectionButton->OnClick.Unsubscribe(this);
    if (!locked) actionSelectionButton->OnClick.Subscribe(this, &EventFlyerDisplayItem::ExecuteFlyerSelectionAction);
}

// Needs cachedFlyerData to be set; PopulateUIFields returns early on null before it gets here.
void EventFlyerDisplayItem::ShowBests() const {
    const int stars = Preferences::GetInt(keys::EventBestStars(cachedFlyerData->eventId));
    for (int i = 0; i < std::ssize(starImages); ++i) {
        Show(starImages[i], true);
        // With 2 stars saved and three images, images 0 and 1 are filled and image 2 is empty.
        if (starImages[i]) starImages[i]->texture = i < stars ? starFilled : starEmpty;
    }
    const int best = Preferences::GetInt(keys::EventBestScore(cachedFlyerData->eventId));
    SetText(bestScoreText, best > 0 ? fmt::format("BEST: {} PTS", FormatGrouped(best)) : "NO RUN YET");
    Show(bestScoreText, true);
}

void EventFlyerDisplayItem::ExecuteFlyerSelectionAction() const {
    if (uiSceneContext) uiSceneContext->SelectAndLaunchEvent(cachedFlyerData);
}

void EventFlyerDisplayItem::SetChosen(bool chosen) {
    isChosen = chosen;
    Show(chosenMarker, chosen);
}

void EventFlyerDisplayItem::OnFrame() {
    constexpr float kScaleSpeed = 0.6f;  // 1/s
    // At 0.6 per second, growing from 0.92 to 1 takes about 0.13 s.
    Object().SetLocalScale(Vec3{Approach(Object().LocalScale().x, TargetScale(), kScaleSpeed * Time::RealDelta())});
}

}  // namespace gravlin
