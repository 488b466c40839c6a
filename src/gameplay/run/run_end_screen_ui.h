#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class Button;
class Label;
class Picture;
class Texture;

/// The result of an offline run: score, stars and verdict. It stores the event's bests and queues the run for upload.
class RunEndScreenUI : public Component {
public:
    // Every widget is optional.
    Ref<SceneObject> endScreenPanel;
    Ref<Label> finalScoreText;
    Ref<Label> player2FinalScoreText;
    Ref<Button> restartButton;
    Ref<Button> exitButton;
    Ref<Label> targetScoreText;
    Ref<Label> performanceLabelText;
    std::vector<Ref<Picture>> starImages;
    Ref<Label> player2TargetScoreText;
    Ref<Label> player2PerformanceLabelText;
    std::vector<Ref<Picture>> player2StarImages;
    Ref<SceneObject> player2EndScreenRoot;
    std::shared_ptr<Texture> starFilled;
    std::shared_ptr<Texture> starEmpty;
    std::string loadingSceneName = "LoadingScreen";
    std::string mainMenuSceneName = "MainMenu";

    void RestartRun();
    void GoToMainMenu();

private:
    void OnStart() override;
    void HandleRunEnded(int finalScore);
    void HandleRunEndedForPlayers(int player1Score, int player2Score);
    void ShowPerformanceFeedback(int finalScore, Label* targetLabel, Label* verdictLabel,
                                 const std::vector<Ref<Picture>>& stars) const;
    void SetPlayer2UIVisible(bool visible) const;
};

}  // namespace gravlin
