#include "content/scenes/scene_builders.h"

namespace gravlin {

void BuildArenaScene() {
    AddProcessServices();
}

}  // namespace gravlin
