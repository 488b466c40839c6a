#include "playtest/harness/playtest.h"

namespace gravlin {
namespace {

void Play(Playtest& game) {
    game.Launch();
    game.RunFor(1);
    game.Shot("main");
    game.hands.Click("Settings");
    game.RunFor(1);
    game.Shot("settings");
    game.hands.Click("Close");
}

const Scenario kScenario("menu-tour", Play);

}  // namespace
}  // namespace gravlin
