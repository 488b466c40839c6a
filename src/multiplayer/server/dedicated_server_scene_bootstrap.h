#pragma once

#include <string>

#include "platform/scene/component.h"

namespace gravlin::TavrimoIntegration {

/// Starts the match when the race scene starts: the launched one, or a standalone one that the command line names.
class DedicatedServerSceneBootstrap : public Component {
public:
    std::string matchId;  ///< of a standalone server

private:
    void OnStart() override;
    void StartStandalone() const;
};

}  // namespace gravlin::TavrimoIntegration
