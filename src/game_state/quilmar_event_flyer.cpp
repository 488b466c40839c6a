/*
 * Writes the chosen event's fields under shared keys and reads two of them back.
 */
#include "game_state/quilmar_event_flyer.h"

#include "game_state/preference_keys.h"
#include "platform/storage/preferences.h"

namespace gravlin::ActiveEvent {

// The art and the unlock score are not stored, so they do not travel with the event.
void Store(const QuilmarEventFlyer& flyer) {
    Preferences::SetText(keys::kActiveEventId, flyer.eventId);
    Preferences::SetText(keys::kActiveEventName, flyer.eventName);
    Preferences::SetFloat(keys::kActiveEventTimeLimit, flyer.eventTimeLimit);
    Preferences::SetInt(keys::kActiveEventTargetScore, flyer.eventTargetScore);
    Preferences::SetText(keys::kActiveEventSponsor, flyer.sponsorName);
    Preferences::Save();
}

std::string Id(std::string_view fallback) {
    return Preferences::GetText(keys::kActiveEventId, fallback);
}

int TargetScore() {
    // Used only while no target is stored; a flyer left at its default stores 50000 instead.
    constexpr int kDefaultTarget = 30000;
    return Preferences::GetInt(keys::kActiveEventTargetScore, kDefaultTarget);
}

}  // namespace gravlin::ActiveEvent
