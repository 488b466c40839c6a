#pragma once

#include <functional>
#include <string>

#include "platform/core/result.h"

namespace gravlin::Browser {

/// Opens an http or https address in the system browser, and refuses any other.
Status Open(const std::string& url);

/// Puts `opener` in the system browser's place until the engine ends.
void Replace(std::function<void(const std::string& url)> opener);

}  // namespace gravlin::Browser
