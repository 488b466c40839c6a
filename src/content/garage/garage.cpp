/*
 * Builds the workshop scene and works out two camera views of the turntable at its centre.
 * BuildGarage creates the room, adds the modelled parts, sign and lights, and returns the
 * turntable with the views; the caller puts a car on it and supplies the camera. A DisplayFitter
 * left in the room then keeps shrinking long cars after each frame, whenever they appear.
 */
#include "content/garage/garage.h"

#include "content/garage/garage_models.h"
#include "content/garage/garage_plan.h"
#include "content/kit/place.h"
#include "game_state/theme/look.h"
#include "platform/application.h"
#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/text/text_image.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {
namespace {

using namespace garage_plan;

/// Shows a long car small enough to stay in the picture right of the menu while the turntable swings its corners
/// toward the camera; a car is only ever made smaller, so the hatchbacks keep their own size.
class DisplayFitter : public Component {
    static constexpr float kLongest = 4.4f;  ///< m

    void OnAfterFrame() override {
        for (const VehicleCustomizer* car : Scene::FindAll<VehicleCustomizer>()) {
            // Takes the first mesh below the car as its size. A car without one counts as length 0
            // and is left alone.
            const MeshRenderer* paintwork = car->Object().GetBelow<MeshRenderer>();
            const float length = paintwork ? paintwork->mesh->LocalBounds().Size().z : 0;
            // The length comes from the mesh's own bounds, which the scale doesn't change, so
            // setting it frame after frame doesn't add up. A car of 5.5 m gets 4.4 / 5.5 = 0.8.
            if (length > kLongest) car->Object().SetLocalScale(Vec3{kLongest / length});
        }
    }
};

/// Looks at `subject` from `eye`, turned so that it lies right of the middle of a 16:9 picture.
GarageView ViewOf(Vec3 subject, Vec3 eye, float fieldOfView) {
    constexpr float kOffCentre = 0.33f * 16 / 9;  ///< in half heights of the picture
    // Half heights times the tangent of half the field of view give the sideways slope, so
    // `fieldOfView` has to be the vertical one. For 36° that is 0.587 * 0.325 = 0.19, a turn of
    // about 10.8°.
    const float turn = Degrees(std::atan(kOffCentre * std::tan(Radians(fieldOfView / 2))));
    // The yaw stands on the left and so turns about the room's vertical, which keeps the picture
    // level.
    return {{eye, Yaw(-turn) * Facing(subject - eye)}, fieldOfView};
}

void AddLighting(SceneObject& room) {
    // Two coloured lamps add to an even ambient light and one sun: a warm one beyond the car as
    // the views see it, and a cool one on the camera's side.
    room.Add<Atmosphere>().indoors = AtmosphereSettings::Room{.ambient = {0.5f, 0.5f, 0.58f}};
    Light& key = room.AddChild("KeyLight", {}, FromEuler(50, -8, 0)).Add<Light>();
    key.type = LightType::Sun;
    key.color = {1, 0.96f, 0.9f};
    key.intensity = 0.85f;

    const auto addLamp = [&](std::string name, Vec3 position, Color color, float intensity, float range) {
        Light& lamp = room.AddChild(std::move(name), position).Add<Light>();
        lamp.color = color;
        lamp.intensity = intensity;
        lamp.range = range;
    };
    addLamp("EveningLight", {-4.6f, 2, 5}, {1, 0.55f, 0.28f}, 0.9f, 9);
    addLamp("CoolFill", {4.5f, 1.8f, -3.5f}, {0.6f, 0.8f, 1}, 0.55f, 9);
}

void AddNeonSign(SceneObject& room) {
    constexpr Vec2 kHalfSize{2.4f, 0.6f};
    // Leaves before any text is painted, so a headless run has no sign object at all.
    if (Application::IsHeadless()) return;
    // The clear background has the letters' own colour with zero alpha, so their soft edges blend
    // without a dark fringe.
    Image picture(1024, 256, Color32(theme::kAccentLight.WithAlpha(0)));
    PaintText(picture, "SPIN CITY", {{0, 0}, {1024, 256}}, {.font = Font::Display, .size = 180}, theme::kAccentLight);
    const auto material = MakeMaterial(
        {.name = "NeonSign", .texture = MakeTexture(std::move(picture)), .glow = 1.2f, .blend = Blend::Alpha});
    // The board is 4.8 by 1.2, the same four to one as the picture, so the letters aren't
    // stretched. It hangs 0.08 in front of the wall to keep the two surfaces from flickering
    // through each other.
    const auto board = [&](MeshBuilder& mesh) {
        mesh.Quad({-kHalfSize, 0}, {-kHalfSize.x, kHalfSize.y, 0}, {kHalfSize, 0}, {kHalfSize.x, -kHalfSize.y, 0});
    };
    kit::Place(room, "NeonSign", "", board, material, {{1.45f, 2.8f, kBackWall - 0.08f}, {}});
}

}  // namespace

Garage BuildGarage() {
    SceneObject& room = Scene::Create("Garage");
    const auto addPart = [&](const std::string& name, const kit::Model& model, std::shared_ptr<Material> material,
                             bool castsShadow) {
        MeshRenderer* part = kit::Show(room.AddChild(name), "Garage/" + name, model, std::move(material));
        // Show may return null, and then there is no shadow setting to change. Of the parts added
        // here only the furniture casts shadows.
        if (part) part->castsShadow = castsShadow;
    };
    addPart("Floor", garage_models::Floor,
            MakeMaterial({.name = "GarageFloor", .detail = kit::materials::GrainTexture(), .detailSize = 1.5f}), false);
    addPart("Walls", garage_models::Walls, nullptr, false);
    addPart("Furniture", garage_models::Furniture, nullptr, true);
    addPart("Yard", garage_models::Yard, nullptr, false);
    addPart("Lights", garage_models::Lights, kit::materials::Glow(), false);
    // Unlit, so the sunset keeps its colours whatever the room's lights do.
    addPart("Sunset", garage_models::Sunset, MakeMaterial({.name = "Sunset", .shader = Shader::kUnlit}), false);
    AddNeonSign(room);
    AddLighting(room);
    room.Add<DisplayFitter>();

    // The views look from low z, so a yaw of 180 would point the car straight at them; 35 more
    // shows its side as well.
    constexpr float kNoseTowardViewer = 215;
    SceneObject& turntable = kit::Place(room, "Turntable", "Garage/Turntable", garage_models::Turntable, nullptr,
                                        {{0, kTurntableHeight, 0}, Yaw(kNoseTowardViewer)});
    // The showroom's eye is higher and nearer, looking down by about 8.5° where the menu's looks
    // down by about 2.5°.
    return {turntable, ViewOf({0, 1.05f, 0}, {0.6f, 1.45f, -9.2f}, 36), ViewOf({0, 0.8f, 0}, {1.2f, 2.1f, -8.6f}, 34)};
}

}  // namespace gravlin
