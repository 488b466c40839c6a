#pragma once

namespace gravlin {

/// The spin pitch and all round it, dressed for the active event. A headless process gets only what cars can touch.
void BuildArena();

}  // namespace gravlin
