/*
 * Puts a stick at the bottom left and two hold buttons at the bottom right, for driving by touch.
 * They are built hidden, and `ShownForTouch` decides anew in each frame whether they show.
 */
#include "content/screens/touch_controls.h"

#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "platform/input/input.h"
#include "vehicles/input/mobile_vehicle_button.h"

namespace gravlin {
namespace {

constexpr int kSortOrder = 1;

/// A touch screen may be noticed only when it is first touched.
class ShownForTouch : public Component {
public:
    Ref<SceneObject> controls;

private:
    void OnFrame() override { controls->SetActive(Input::HasTouchScreen() && !IsSplitScreenSession()); }
};

void AddHoldButton(theme::Node parent, const std::string& caption, MobileVehicleAction action, Color color, float size,
                   Vec2 offset) {
    theme::Node button = parent.Box("Touch_" + caption).Size(size, size).Pin(Anchor::BottomRight, offset);
    button.Fill(color).Round().Border(kWhite.WithAlpha(0.55f), 3);
    // The caption scales with the button: 43.7 units high on one of 230, 34.2 on one of 180.
    button.Heading(caption, 0.19f * size).Centered();
    button.Object().Add<MobileVehicleButton>().action = action;
}

}  // namespace

void AddTouchControls() {
    theme::Node screen = theme::Screen("TouchControls", kSortOrder);
    theme::Node controls = screen.Box("Controls").Stretch().Hidden();
    controls.Joystick("Touch_Stick", 340).Pin(Anchor::BottomLeft, {90, -80});
    AddHoldButton(controls, "Drift", MobileVehicleAction::Drift, theme::kAccent, 230, {-70, -230});
    // The two buttons are set 260 units apart across, more than either is wide, so they do not
    // overlap.
    AddHoldButton(controls, "Brake", MobileVehicleAction::Brake, theme::kPanel, 180, {-330, -190});
    // Sits on the screen and not on the box, so that hiding the box does not switch off the object
    // that has to show it again.
    screen.Object().Add<ShownForTouch>().controls = controls;
}

}  // namespace gravlin
