/*
 * Puts the main menu together in order of need: process services, the garage with its turntable
 * and two camera views, the two managers, the menu camera, and last the panels. The managers are
 * linked to each other and to the scene here, and most panels are handed references to them, so
 * both must exist before the first panel is added.
 */
#include "content/cars/cars.h"
#include "content/garage/garage.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/menu_screens.h"
#include "content/screens/settings_and_music.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/menu/menu_camera_animator.h"
#include "frontend/showroom/showcase_rotate.h"
#include "frontend/showroom/vehicle_selection_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"

namespace gravlin {
namespace {

MenuCameraAnimator& AddMenuCamera(const Garage& garage, const MainMenuManager& menu) {
    SceneObject& camera = Scene::Create("MenuCamera");
    camera.SetTag(Camera::kMainTag);
    camera.Add<Camera>();
    camera.Add<AudioListener>();
    return camera.Add<MenuCameraAnimator>([&](MenuCameraAnimator& animator) {
        // The state names are read from the menu, so the animator's entries match whatever names
        // the menu holds; each is paired with one of the garage's views.
        animator.states = {{menu.mainMenuCameraState, garage.menuView.pose, garage.menuView.fieldOfView},
                           {menu.vehicleSelectCameraState, garage.showroomView.pose, garage.showroomView.fieldOfView}};
    });
}

}  // namespace

void BuildMainMenuScene() {
    AddProcessServices();
    const Garage garage = BuildGarage();
    garage.turntable.Add<ShowcaseRotate>();

    auto& menu = Scene::CreateWith<MainMenuManager>("MainMenuManager");
    auto& showroom = Scene::CreateWith<VehicleSelectionManager>("VehicleSelectionManager");
    showroom.vehicleProfiles = AllCarProfiles();
    showroom.showroomSpawnAnchor = garage.turntable;
    menu.vehicleSelectionManager = showroom;
    // Has to follow the making of the menu, because the camera's states are keyed by names stored
    // in it.
    menu.menuCameraAnimator = AddMenuCamera(garage, menu);

    const theme::Node screen = theme::Screen("MenuCanvas");
    AddMainPanel(screen, menu);
    AddFlyerPanel(screen, menu);
    AddShowroomPanel(screen, menu, showroom);
    AddCustomizationPanel(screen, showroom);
    AddAccountPanel(screen, menu);
    AddLobbyPanel(screen, menu);
    AddUnlockPopup(menu);
    AddSettingsAndMusicPill();
}

}  // namespace gravlin
