#pragma once

#include <memory>
#include <string>

namespace gravlin {

class Texture;

/// The story event: it lends the player the Gusheshe.
inline constexpr const char* kPrologueEventId = "prologue_gusheshe";

/// One event that a player can enter.
struct QuilmarEventFlyer {
    std::string eventId;
    std::string eventName;
    std::shared_ptr<Texture> flyerStreetArt;
    std::string sponsorName;
    float eventTimeLimit = 60;  ///< s
    int eventTargetScore = 50000;
    int scoreRequiredToUnlock = 0;  ///< lifetime points
};

/// The chosen event, which the preference store carries from the menu into the arena.
namespace ActiveEvent {

void Store(const QuilmarEventFlyer& flyer);
std::string Id(std::string_view fallback = "");
int TargetScore();

}  // namespace ActiveEvent
}  // namespace gravlin
