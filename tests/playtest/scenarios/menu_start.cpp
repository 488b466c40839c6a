#include "playtest/harness/playtest.h"

namespace gravlin {
namespace {

/// As short as a session can be; the benchmark "Start/Menu" times this whole process.
void Play(Playtest& game) {
    game.Launch();
    game.Shot("first-frame");
    Expect(Hands::Sees("Button_Play"), "the main menu in the first frame");
}

const Scenario kScenario("menu-start", Play);

}  // namespace
}  // namespace gravlin
