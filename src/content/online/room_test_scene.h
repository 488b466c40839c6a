#pragma once

namespace gravlin {

/// The room test panel on a plain screen, with the process's services behind it.
void BuildRoomTestScene();

}  // namespace gravlin
