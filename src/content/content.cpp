/*
 * Names the builder of each scene to the engine, after the sounds, cars, flyers, town and online
 * play, and then picks the scene to open.
 */
#include "content/content.h"

#include "content/cars/cars.h"
#include "content/events/event_flyers.h"
#include "content/online/online.h"
#include "content/online/room_test_scene.h"
#include "content/scenes/scene_builders.h"
#include "content/sounds/sounds.h"
#include "content/town/town.h"
#include "game_state/scene_names.h"
#include "platform/scene/scenes.h"
#include "platform_client/deployment_settings.h"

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
    Scenes::Register({kRoomTestScene, BuildRoomTestScene});
}

void StartGame() {
    // Comes before the choice below, which asks Scenes::Exists about the names registered here.
    RegisterContent();
    const std::string& first = DeploymentSettings::Current().firstScene;
    // An empty or unregistered name in the settings falls back to the main menu.
    Scenes::Load(!first.empty() && Scenes::Exists(first) ? first : kMainMenuScene);
}

}  // namespace gravlin
