#include "content/scenes/scene_builders.h"
#include "platform/scene/scene.h"

namespace gravlin {

void AddProcessServices() {}

}  // namespace gravlin
