#pragma once

#include "tavrimo_local/accounts.h"

namespace gravlin::TavrimoLocal {

/// The player's profile and uploaded runs, the featured event and its sound manifest.
void AddEsportsService(WebServer& server, Accounts& accounts);

}  // namespace gravlin::TavrimoLocal
