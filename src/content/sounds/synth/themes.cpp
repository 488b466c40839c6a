/*
 * Writes two looping pieces as step patterns and arranges them by giving Song the bars in which
 * each part plays. Bars count from 0, and a pattern restarts at the beginning of each run, so the
 * four- and eight-bar parts enter on multiples of four to keep their chords aligned. The bar
 * length and bar count fix the loop length before parts are added. Song varies strokes from one
 * random stream, so reordering the calls slightly changes the loudness of hits.
 */
#include "content/sounds/synth/themes.h"

#include "content/sounds/synth/song.h"

namespace gravlin::synth {
namespace {

// The menu theme turns on four bars in G: G Bm | Em | G C | Em D.
constexpr std::string_view kLeadMbira =
    "G4 . D5 . B4 . F#4 . D5 . B4 . | E4 . B4 . G4 . E5 . B4 . G4 . | "
    "G4 . D5 . B4 . G4 . E5 . C5 . | E4 . B4 . G4 . F#4 . D5 . A4 .";
// Notes fall on the odd steps, counted from 0, and those of the lead on the even ones, so together
// they fill each step of the bar.
constexpr std::string_view kAnsweringMbira =
    ". G3 . B3 . D4 . B3 . F#3 . D4 | . E3 . G3 . B3 . E4 . B3 . G3 | "
    ". G3 . B3 . D4 . C4 . G3 . E4 | . E3 . G3 . B3 . D4 . A3 . F#3";
constexpr std::string_view kMenuBass =
    "G2 - - . D2 G2 B1 - - . B2 . | E2 - - . B1 E2 G2 - . E2 - D2 | "
    "G2 - - . D2 G2 C2 - - . C3 . | E2 - - . G2 E2 D2 - . A2 - F#2";
constexpr std::string_view kMenuChords =
    "G3+B3+D4 - - - - - F#3+B3+D4 - - - - - | G3+B3+E4 - - - - - - - - - - - | "
    "G3+B3+D4 - - - - - G3+C4+E4 - - - - - | G3+B3+E4 - - - - - F#3+A3+D4 - - - - -";
// No holds are written, since Marimba ignores the note length. The eight bars run over the
// four-bar harmony twice.
constexpr std::string_view kMenuTune =
    "D5 . G5 . A5 B5 . . A5 F#5 . D5 | E5 . . G5 . E5 B4 . . . . . | "
    "D5 . G5 . A5 B5 C6 . B5 G5 . E5 | G5 . . E5 . G5 A5 . . . . . | "
    "B5 . D6 . B5 G5 F#5 . A5 B5 . F#5 | G5 . . E5 . D5 E5 . . . B4 D5 | "
    "G5 . B5 . A5 G5 E5 . G5 C5 . E5 | B4 . E5 . G5 E5 D5 . . . . .";
constexpr std::string_view kMenuAnswer =
    ". . B4 D5 - B4 D5 - F#5 - D5 B4 | G4+B4 - - . E5 D5 B4+E5 - - - . . | "
    ". . B4 D5 - G5 E5 - G5 - E5 C5 | B4+E5 - - G5 - E5 A4+D5 - - F#5 - -";

// The driving theme turns on four bars in A minor: Am | F | C | G.
constexpr std::string_view kDrivingBass =
    "A1 - . A1 . . A2 - . . A1 . C2 . E2 . | F1 - . F1 . . F2 - . . F1 . A1 . C2 . | "
    "C2 - . C2 . . C3 - . . C2 . G1 . E2 . | G1 - . G1 . . G2 - . G2 G2 . D2 . B1 .";
constexpr std::string_view kPickedGuitar =
    "A4 C5 E5 . C5 E5 . A5 . E5 C5 . E5 C5 A4 . | A4 C5 F5 . C5 F5 . A5 . F5 C5 . F5 C5 A4 . | "
    "G4 C5 E5 . C5 E5 . G5 . E5 C5 . E5 C5 G4 . | G4 B4 D5 . B4 D5 . G5 . D5 B4 . D5 E5 G5 .";
constexpr std::string_view kDrivingChords =
    "A3+C4+E4 - - - - - - - - - - - - - - - | A3+C4+F4 - - - - - - - - - - - - - - - | "
    "G3+C4+E4 - - - - - - - - - - - - - - - | G3+B3+D4 - - - - - - - - - - - - - - -";
// The chops land on steps 2, 6, 10 and 13 of the bar; the last comes one step before the regular
// spacing would put it.
constexpr std::string_view kOffbeatChops =
    ". . A3+C4+E4 . . . A3+C4+E4 . . . A3+C4+E4 . . A3+C4+E4 . . | "
    ". . A3+C4+F4 . . . A3+C4+F4 . . . A3+C4+F4 . . A3+C4+F4 . . | "
    ". . G3+C4+E4 . . . G3+C4+E4 . . . G3+C4+E4 . . G3+C4+E4 . . | "
    ". . G3+B3+D4 . . . G3+B3+D4 . . . G3+B3+D4 . . G3+B3+D4 . .";
constexpr std::string_view kHornHook =
    "E5 - . E5 - . D5 - C5 - . A4 - - . . | . . A4 . C5 . D5 - C5 - . A4 - - - . | "
    "E5 - . E5 - . G5 - E5 - . C5 - - . . | D5 - - . B4 - D5 - - - - - . . . . | "
    "E5 - . E5 - . D5 - C5 - . A4 - - . . | . . A4 . C5 . F5 - A5 - . F5 - - - . | "
    "G5 - . G5 - . E5 - C5 - . E5 - - G5 - | D5 - - . B4 - G4 - B4 - - - - - . .";
constexpr std::string_view kMarimbaBreak =
    "A5 . . E5 . . C5 . E5 . A5 . . B5 C6 . | A5 . . F5 . . C5 . F5 . A5 . . G5 F5 . | "
    "G5 . . E5 . . C5 . E5 . G5 . . A5 G5 . | D5 . . G5 . . B5 . D6 . B5 . G5 . D5 .";

}  // namespace

Channels MenuTheme() {
    constexpr float kBeatsPerMinute = 108;
    // 240 / 108 gives bars of about 2.22 s, so 24 of them last 53.3 s. Twelve steps make three to
    // a beat.
    Song song(4 * 60 / kBeatsPerMinute, 12, 24);
    song.Play(Mbira, {0.3f, -0.45f}, kLeadMbira, {{0, 24}});
    song.Play(Mbira, {0.26f, 0.45f}, kAnsweringMbira, {{0, 24}});
    song.Play(Pad, {0.1f}, kMenuChords, {{0, 24}});
    song.Play(Bass, {0.5f}, kMenuBass, {{4, 20}});
    song.Play(Marimba, {0.48f, 0.1f}, kMenuTune, {{4, 8}, {16, 8}});
    // The guitar fills bars 12 to 15, where the tune rests, and later plays along with the tune's
    // second half.
    song.Play(Guitar, {0.3f, -0.2f}, kMenuAnswer, {{12, 4}, {20, 4}});
    song.Drum(Hosho(), {0.3f, 0.35f}, "Xox", {{0, 24}});
    song.Drum(Kick(), {0.75f}, "X..", {{4, 20}});
    song.Drum(Clap(), {0.26f, -0.15f}, "...X.....X.....X.....X.o", {{8, 16}});
    song.Drum(Conga(196), {0.24f, -0.5f}, "..x.x...x.xo", {{2, 22}});
    song.Drum(Conga(294), {0.2f, 0.55f}, ".....x.o....", {{8, 16}});
    return std::move(song).Master(1.6f, 0.4f);
}

Channels DrivingTheme() {
    constexpr float kBeatsPerMinute = 132;
    Song song(4 * 60 / kBeatsPerMinute, 16, 32);
    // Kick, bass and closed hat drop out for bars 16 to 19 and return at 20.
    song.Drum(Kick(), {0.95f}, "X...", {{0, 16}, {20, 12}});
    song.Drum(Clap(), {0.42f}, "....X.......X...", {{0, 32}});
    song.Drum(Snare(), {0.4f, 0.1f}, "...x..x....x..xo", {{4, 12}, {20, 12}});
    // The roll fills the bar before a change: the horn enters at 8, the kick and bass return at
    // 20, and bar 31 leads back to the start.
    song.Drum(Snare(), {0.45f, -0.1f}, "o.o.x.x.xxxxXXXX", {{7, 1}, {19, 1}, {31, 1}});
    song.Drum(Hat(0.05f), {0.2f, -0.3f}, "..X.", {{0, 16}, {20, 12}});
    song.Drum(Hat(0.5f), {0.22f, 0.2f}, "X...............", {{0, 1}, {8, 1}, {16, 1}, {24, 1}});
    song.Drum(Hosho(), {0.3f, 0.4f}, "Xoxo", {{0, 32}});
    song.Drum(Conga(220), {0.3f, -0.5f}, "x..x..x...x.xo..", {{16, 16}});
    song.Play(LogDrum, {0.48f}, kDrivingBass, {{0, 16}, {20, 12}});
    song.Play(Guitar, {0.3f, 0.35f}, kPickedGuitar, {{0, 8}, {20, 4}});
    // Softer and further right in the bars where the horn plays, which leaves the hook room.
    song.Play(Guitar, {0.14f, 0.6f}, kPickedGuitar, {{8, 8}, {24, 8}});
    song.Play(Guitar, {0.13f, -0.5f}, kOffbeatChops, {{4, 12}, {20, 12}});
    song.Play(Pad, {0.15f}, kDrivingChords, {{8, 24}});
    song.Play(Horn, {0.5f, -0.1f}, kHornHook, {{8, 8}, {24, 8}});
    song.Play(Marimba, {0.42f, -0.2f}, kMarimbaBreak, {{16, 8}});
    return std::move(song).Master(1.1f, 0.28f);
}

}  // namespace gravlin::synth
