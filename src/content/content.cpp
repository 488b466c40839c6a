#include "content/content.h"

#include "content/cars/cars.h"
#include "content/events/event_flyers.h"
#include "content/online/online.h"
#include "content/scenes/scene_builders.h"
#include "content/sounds/sounds.h"
#include "content/town/town.h"
#include "game_state/scene_names.h"
#include "platform/scene/scenes.h"

namespace gravlin {

void RegisterContent() {
    RegisterEngineSounds();
    RegisterCars();
    RegisterEventFlyers();
    RegisterTown();
    RegisterOnlinePlay();
    Scenes::Register({kMainMenuScene, BuildMainMenuScene});
    Scenes::Register({kLoadingScene, BuildLoadingScene});
    Scenes::Register({kArenaScene, BuildArenaScene});
    Scenes::Register({kDrivingSchoolScene, BuildSchoolScene});
}

void StartGame() {
    RegisterContent();
    Scenes::Load(kMainMenuScene);
}

}  // namespace gravlin
