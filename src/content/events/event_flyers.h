#pragma once

#include <vector>

#include "game_state/quilmar_event_flyer.h"

namespace gravlin {

/// Makes each event of assets/events.json the resource "Events/<id>"; its poster is painted on first use. A damaged
/// file is logged and gives no events.
void RegisterEventFlyers();
/// In the order of the flyer row.
std::vector<std::shared_ptr<const QuilmarEventFlyer>> AllEventFlyers();

}  // namespace gravlin
