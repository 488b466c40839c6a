#include "content/screens/settings_and_music.h"

#include "content/screens/shared_plates.h"
#include "frontend/music/music_pill_ui.h"
#include "frontend/settings/settings_menu_manager.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/theme/theme.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace gravlin {
namespace {

using theme::Node;

/// Over the bottom of the screen; a split screen has one in each half, between the speedometer and the bar.
void AddMusicPill() {
    const Node screen = theme::Screen("MusicCanvas", 5);
    const PlateAndText track = AddSharedPlate(
        screen,
        [](Node half) {
            const Node pill = half.Row("MusicPill").Dock(Anchor::Bottom, 28).Gap(16);
            pill.Pad({12, 10, 32, 10}).Fill(theme::kInk.WithAlpha(0.86f)).Round().Border(theme::kHairline, 1.5f);
            const Node disc = pill.Box("Disc").Size(52, 52).Gradient(theme::kAccent, theme::kAccentLight).Round();
            disc.Text("♫", 34).OneLine(Overflow::Spill);
            const Node texts = pill.Column().Gap(0).Align(Anchor::Left);
            const Node name = texts.Text("", 23).Bold().OneLine();
            texts.Text("", 19).Muted().OneLine();
            return PlateAndText{pill, name};
        },
        {.keepsToTheBar = true});
    const Node pill = track.plate;

    pill.Object().Add<MusicPillUI>([&](MusicPillUI& ui) {
        ui.background = pill;
        ui.trackNameText = track.text;
        ui.artistNameText = track.text.Parent().All<Label>().back();
        // The music may have changed before this scene was there to hear of it. Before the first track there is
        // nothing to name: the default stands rather than the title of the last event played.
        if (const auto* soundtrack = GlobalSoundtrackManager::Instance();
            soundtrack && soundtrack->musicSource && soundtrack->musicSource->clip)
            ui.defaultTrackName = soundtrack->GetDisplayNameForCurrentTrack();
    });
}

}  // namespace

void AddSettingsAndMusicPill() {
    Scene::CreateWith<SettingsMenuManager>("SettingsMenuManager");
    AddMusicPill();
}

}  // namespace gravlin
