/*
 * Declares a standings panel that keeps its widgets between refreshes and is driven by OnFrame.
 * The data of a refresh travels as EntryData values, while ScoreboardRowView holds the references
 * to one row's widgets, so sorting touches only data and the rows stay in place.
 */
#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {
class Label;
class Picture;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::UI {

/// The live standings of an online race. Tab hides and shows them.
class MultiplayerScoreboardUI : public Component, public Singleton<MultiplayerScoreboardUI> {
public:
    // One driver's line for one refresh. EntriesFromCars fills it by position, so a change in
    // field order must be made there too.
    struct EntryData {
        std::string displayName;
        float driftScore = 0;
        float bestDriftScore = 0;
        float multiplier = 1;
        bool isDrifting = false;
        bool isLocalPlayer = false;
    };

    bool showInSinglePlayer = false;
    // Must be above zero, as OnFrame divides by it to get the interval.
    float refreshRateHz = 10;

private:
    struct ScoreboardRowView {
        Ref<SceneObject> object;
        Ref<Label> rankText;
        Ref<Label> nameText;
        Ref<Label> scoreText;
        Ref<Label> multiplierText;
        Ref<Picture> backgroundImage;
    };

    void OnCreate() override;
    void OnFrame() override;

    bool IsInPlay() const;
    void RefreshScoreboardData();
    ScoreboardRowView CreateRow() const;
    static void BindRow(const ScoreboardRowView& row, const EntryData& entry, int rank);

    Ref<SceneObject> rootPanel;
    Ref<Label> timerText;
    Ref<SceneObject> rowsContainer;
    std::vector<ScoreboardRowView> activeRows;  ///< a pool, in display order
    float updateTimer = 0;                      ///< s
    // The player's choice; the panel is visible only when IsInPlay agrees.
    bool isExpanded = true;
};

}  // namespace gravlin::TavrimoIntegration::UI
