/*
 * Declares a card that its owner fills through PopulateUIFields and marks through SetChosen, after
 * which the card scales itself frame by frame.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class Button;
class Label;
class MainMenuManager;
class Picture;
class Texture;
struct QuilmarEventFlyer;

/// One card of the flyer row.
class EventFlyerDisplayItem : public Component {
public:
    Ref<Label> headerDetailsText;
    Ref<Label> sponsorNameText;
    Ref<Label> rulesetMetricsText;
    Ref<Button> actionSelectionButton;
    Ref<SceneObject> lockOverlayVisual;
    std::vector<Ref<Picture>> starImages;
    std::shared_ptr<Texture> starFilled;
    std::shared_ptr<Texture> starEmpty;
    Ref<Label> bestScoreText;
    Ref<Picture> streetArtImage;
    Ref<Label> unlockScoreText;
    Ref<SceneObject> chosenMarker;
    float restingScale = 0.92f;  ///< of the cards that are not chosen

    void PopulateUIFields(std::shared_ptr<const QuilmarEventFlyer> targetData, MainMenuManager* managerContext);
    void ExecuteFlyerSelectionAction() const;
    void SetChosen(bool chosen);

private:
    // Takes the target size at once, so a card chosen before its start does not visibly grow into
    // place.
    void OnStart() override { Object().SetLocalScale(Vec3{TargetScale()}); }
    void OnFrame() override;
    void ShowBests() const;
    float TargetScale() const { return isChosen ? 1 : restingScale; }

    // Shared ownership keeps the flyer alive for a later click. It stays null until the card is
    // filled, and ShowBests relies on it.
    std::shared_ptr<const QuilmarEventFlyer> cachedFlyerData;
    Ref<MainMenuManager> uiSceneContext;
    bool isChosen = false;
};

}  // namespace gravlin
