/*
 * Shows a track and its artist, waits, and fades them out again. Each announcement passes through
 * `ShowPill`, which sets the texts, starts the fade in and restarts the countdown that `OnFrame`
 * runs down. `SetVisible` keeps a single fade routine alive at a time, and that routine reads
 * `isVisible` for its goal.
 */
#include "frontend/music/music_pill_ui.h"

#include "frontend/widgets.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/theme/theme.h"
#include "platform/scene/time.h"

namespace gravlin {

void MusicPillUI::OnCreate() {
    canvasGroup = Object().GetOrAdd<FadeGroup>();
    SetVisible(false, true);
}

void MusicPillUI::OnStart() {
    if (auto* soundtrack = GlobalSoundtrackManager::Instance())
        soundtrack->OnTrackChanged.Subscribe(this, &MusicPillUI::HandleTrackChanged);
    ShowPill(defaultTrackName, defaultArtistName);
}

void MusicPillUI::OnFrame() {
    if (!isVisible) return;
    fadeTimer -= Time::Delta();
    if (fadeTimer <= 0) FadeOut();
}

void MusicPillUI::HandleTrackChanged(const std::string& trackName, const std::string& artistName) {
    ShowPill(trackName.empty() ? defaultTrackName : trackName, artistName.empty() ? defaultArtistName : artistName);
}

void MusicPillUI::ShowPill(const std::string& trackName, const std::string& artistName) {
    SetText(trackNameText, trackName);
    SetText(artistNameText, artistName);
    SetVisible(true, false);
    // The countdown includes the fade in: of the default 4 s, about 3.4 s are at full strength.
    fadeTimer = visibleDuration;
}

void MusicPillUI::SetVisible(bool visible, bool instant) {
    isVisible = visible;
    // The graphics must be on before a fade in can be seen. For a fade out they stay on until the
    // routine ends.
    if (visible) ShowGraphics(true);
    // An older fade left running would work against the new one on the same group.
    fade.Stop();
    fade = StartRoutine(FadeRoutine(instant ? 0 : visible ? fadeInDuration : fadeOutDuration));
}

Routine MusicPillUI::FadeRoutine(float seconds) {
    co_await theme::Fade(canvasGroup, isVisible ? 1 : 0, seconds);
    ShowGraphics(isVisible);
}

void MusicPillUI::ShowGraphics(bool shown) const {
    for (Component* graphic : std::initializer_list<Component*>{background, trackNameText, artistNameText})
        if (graphic) graphic->SetEnabled(shown);
}

}  // namespace gravlin
