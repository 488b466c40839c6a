#pragma once

#include <optional>
#include <string>

namespace gravlin::Process {

/// None when the variable is unset or empty.
std::optional<std::string> Environment(const char* name);
int SystemMemoryMegabytes();

}  // namespace gravlin::Process
