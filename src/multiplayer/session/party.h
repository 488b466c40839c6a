#pragma once

#include <memory>

#include "platform/core/global.h"
#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"

namespace gravlin::TavrimoIntegration {

/// The game's one room client, which keeps the party together through a race. None until the lobby makes it.
inline std::shared_ptr<TavrimoMultiplayerRoomClient>& SharedRoomClient() {
    return Global<std::shared_ptr<TavrimoMultiplayerRoomClient>>();
}

}  // namespace gravlin::TavrimoIntegration
