#pragma once

#include <string>

namespace gravlin::TavrimoIntegration::Network::ServerEntryPoint {

/// Makes this process a dedicated server, by its command line. After the help text or a failure it asks to quit.
void Execute();
std::string ServerCommandLineHelpText();

}  // namespace gravlin::TavrimoIntegration::Network::ServerEntryPoint
