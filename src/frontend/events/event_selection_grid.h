#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/scene.h"

namespace gravlin {

class MainMenuManager;
class ScrollView;
struct QuilmarEventFlyer;

/// The row of flyers. Its cards exist only while it shows, so locks, stars and bests are read afresh each time.
class EventSelectionGrid : public Component {
public:
    static constexpr float kCardPitch = 400;  ///< canvas units from one card to the next

    Ref<SceneObject> gridContentContainer;
    ObjectTemplate flyerUIInstancePrefab;  ///< has a `Picture` and an `EventFlyerDisplayItem` on its root
    Ref<MainMenuManager> mainManager;
    Ref<ScrollView> scrollRect;
    float keyRepeatDelay = 0.2f;  ///< s
    float scrollLerpRate = 14;    ///< 1/s
    Color normalCardColor{1, 1, 1, 1};
    Color selectedCardColor{1, 0.95f, 0.6f, 1};
    Color lockedCardColor{0.6f, 0.6f, 0.6f, 1};
    std::vector<std::shared_ptr<const QuilmarEventFlyer>> nativeFlyersList;

    void PopulateEventGrid();
    void ClearGrid();
    void SelectLastPlayedEvent();
    void ExecuteSelectedEvent();
    static bool CheckEventUnlocked(const QuilmarEventFlyer* flyer);
    int SelectedIndex() const { return selectedIndex; }

private:
    struct Card {
        Ref<SceneObject> object;
        std::shared_ptr<const QuilmarEventFlyer> flyer;
        bool unlocked = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ClearGrid(); }
    void OnFrame() override;

    void ReadKeys();
    /// Settles the choice; `direction` is the way to pass over locked cards, or 0 to stay on one.
    void Select(int index, int direction);
    void ClampToNextUnlocked(int direction);
    void UpdateCardHighlight();
    void ScrollToSelected();
    void EaseScroll();
    int CardCount() const { return static_cast<int>(cards.size()); }

    std::vector<Card> cards;
    int selectedIndex = 0;
    float keyCooldown = 0;  ///< s
    std::optional<float> scrollTarget;
};

}  // namespace gravlin
