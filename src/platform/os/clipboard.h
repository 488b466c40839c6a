#pragma once

#include <string>

#include "platform/core/result.h"

namespace gravlin::Clipboard {

/// Puts text on the desktop's clipboard, for the player to paste elsewhere. Fails without a window.
Status Copy(const std::string& text);

}  // namespace gravlin::Clipboard
