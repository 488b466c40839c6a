#pragma once

namespace gravlin {

/// The session's template and the generic network car, and the seam through which solo code reaches them.
void RegisterOnlinePlay();
/// What the race scene holds for a match: its start, and on a server the posting of its result.
void AddOnlineRace();

}  // namespace gravlin
