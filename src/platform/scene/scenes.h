#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace gravlin {

struct SceneDefinition {
    std::string name;
    std::function<void()> build;
    /// Slow work that `build` would otherwise do, such as filling resource caches. An asynchronous load does one a
    /// frame.
    std::vector<std::function<void()>> preparations;
};

/// An asynchronous load under way.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    bool allowActivation = true;  ///< while false, the load waits at `kReadyProgress`
    float progress = 0;
    bool isDone = false;
};

/// The build's scenes and the change from one to the next, which happens at the start of a frame: the old objects are
/// destroyed, the new ones built, created and enabled, `OnLoaded` is raised, and then they start.
namespace Scenes {

/// Scenes are numbered in the order of registering.
void Register(SceneDefinition definition);
bool Exists(std::string_view name);
/// An unknown scene is logged as an error and gives false or none. The latest request replaces any earlier one.
bool Load(std::string_view name);
bool Load(int index);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// Empty before the first load.
const std::string& ActiveName();
Event<const std::string& /*name*/>& OnLoaded();

/// For the engine's loop.
void AdvanceLoad();

}  // namespace Scenes
}  // namespace gravlin
