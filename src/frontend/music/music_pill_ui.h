#pragma once

#include <string>

#include "platform/scene/component.h"

namespace gravlin {

class FadeGroup;
class Label;
class Picture;

/// The banner that says for a few seconds what the radio has begun to play.
class MusicPillUI : public Component {
public:
    Ref<Picture> background;
    Ref<Label> trackNameText;
    Ref<Label> artistNameText;
    float fadeInDuration = 0.6f;   ///< s
    float fadeOutDuration = 0.8f;  ///< s
    float visibleDuration = 4;     ///< s
    std::string defaultTrackName = "Main Theme";
    std::string defaultArtistName = "Gravlin";

    void ShowPill(const std::string& trackName, const std::string& artistName);
    void FadeOut() { SetVisible(false, false); }
    void SetVisible(bool visible, bool instant);

private:
    /// Listens before anything else at the scene's start can change the music, so that the change is announced.
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void HandleTrackChanged(const std::string& trackName, const std::string& artistName);
    Routine FadeRoutine(float seconds);
    void ShowGraphics(bool shown) const;

    Ref<FadeGroup> canvasGroup;
    RoutineHandle fade;
    float fadeTimer = 0;  ///< s until it hides
    bool isVisible = false;
};

}  // namespace gravlin
