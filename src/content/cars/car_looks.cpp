#include "content/cars/car_looks.h"

#include "content/cars/body/bodywork.h"
#include "content/cars/body/wheel_model.h"
#include "content/cars/car_record.h"
#include "content/kit/patterns.h"
#include "content/kit/place.h"
#include "platform/application.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {
namespace {

constexpr float kPaintGloss = 0.9f;
constexpr int kShadowDecalLayer = 7;
/// m. The cells within which coarse copies of a part merge their vertices: the one drawn past kDetailDistance by
/// about a pixel, the one that casts the shadow by about four texels of the sun's map at Medium.
constexpr float kFarCell = 0.1f, kShadowCell = 0.2f;
constexpr float kDetailDistance = 35;  ///< m

std::shared_ptr<Mesh> CoarseCopy(const Mesh& mesh, float cell, const char* purpose) {
    return Resources::LoadOrMake<Mesh>("Meshes/" + mesh.name + "/" + purpose,
                                       [&] { return std::make_shared<Mesh>(mesh.Clustered(cell)); });
}

/// A town has scores of cars: past kDetailDistance, and in the shadow map, their parts are drawn from copies with a
/// fraction of the triangles. A wheel is too small for the shadow's coarser copy, which would leave a hole in it.
void Coarsen(MeshRenderer& part, bool isWheel = false) {
    part.farMesh = CoarseCopy(*part.mesh, kFarCell, "Far");
    part.farDistance = kDetailDistance;
    if (part.castsShadow) part.shadowMesh = isWheel ? part.farMesh : CoarseCopy(*part.mesh, kShadowCell, "Shadow");
}

std::shared_ptr<Material> ContactShadowMaterial() {
    return Resources::LoadOrMake<Material>("Materials/ContactShadow", [] {
        return MakeMaterial({.name = "ContactShadow",
                             .texture = MakeTexture(kit::patterns::SoftPatch(kWhite.Shaded(0.3f), kWhite)),
                             .blend = Blend::Multiply,
                             .decalLayer = kShadowDecalLayer});
    });
}

void AddBody(SceneObject& car, const CarRecord& record, std::shared_ptr<Material> paint) {
    // A network car finds a body's wheels by name, so none of these may sound like one.
    const std::array<std::pair<const char*, std::shared_ptr<Material>>, kFinishCount> parts{{
        {"Paintwork", std::move(paint)},
        {"Plastic", kit::materials::Matte()},
        {"Glass", kit::materials::Gloss()},
        {"Chrome", kit::materials::Metal()},
        {"Lamps", CarLampMaterial()},
    }};
    SceneObject& body = car.AddChild("Body");
    std::optional<Bodywork> bodywork;
    for (size_t finish = 0; finish < parts.size(); ++finish) {
        const auto& [name, material] = parts[finish];
        const auto model = [&](MeshBuilder& mesh) {
            if (!bodywork) bodywork = ModelBody(record.body, record.chassis);
            mesh = std::move(bodywork->meshes[finish]);
        };
        SceneObject& part = kit::Place(body, name, record.profile.name + "/" + name, model, material);
        const bool isPaint = static_cast<Finish>(finish) == Finish::Paint;
        if (isPaint) part.Add<VehicleBodyPart>();
        // Chrome and lamps lie on the rest, which casts their shadow for them. Lamps are few triangles, and a coarse
        // copy would lose them, which shows at night.
        if (auto* renderer = part.Get<MeshRenderer>()) {
            renderer->castsShadow = static_cast<Finish>(finish) <= Finish::Gloss;
            if (static_cast<Finish>(finish) != Finish::Lamp) Coarsen(*renderer);
        }
    }
}

void AddContactShadow(SceneObject& car, const Chassis& chassis) {
    constexpr float kSpill = 0.9f;  ///< m wider and longer than the car
    if (Application::IsHeadless()) return;
    const float middle = chassis.wheelbase / 2 + chassis.frontOverhang - chassis.length / 2;
    SceneObject& shadow = car.AddChild("ContactShadow", {0, 0.04f, middle});
    shadow.SetLocalScale({chassis.width + kSpill, 1, chassis.length + kSpill});
    const auto square = [](MeshBuilder& mesh) {
        mesh.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    };
    kit::Show(shadow, "ContactShadow", square, ContactShadowMaterial())->castsShadow = false;
}

SceneObject& AddWheel(SceneObject& car, const CarRecord& record, std::string name, float side, float axle) {
    const Chassis& chassis = record.chassis;
    const WheelDesign& design = record.body.wheels;
    SceneObject& wheel =
        car.AddChild(std::move(name), {side * chassis.track / 2, chassis.wheelRadius, axle * chassis.wheelbase / 2});
    const Pose faceOutward{{}, RotationBetween(kUp, side * kRight)};
    const auto rubber = [&](MeshBuilder& mesh) { ModelTyre(mesh, design, chassis.wheelRadius); };
    const auto metal = [&](MeshBuilder& mesh) { ModelRim(mesh, design, chassis.wheelRadius); };
    kit::Place(wheel, "Rubber", record.profile.name + "/Rubber", rubber, nullptr, faceOutward);
    kit::Place(wheel, "Metal", record.profile.name + "/Metal", metal, kit::materials::Gloss(), faceOutward);
    for (MeshRenderer* part : wheel.GetAllBelow<MeshRenderer>()) Coarsen(*part, true);
    return wheel;
}

}  // namespace

std::shared_ptr<Material> MakePaint(const CarPaint& paint) {
    return MakeMaterial({.name = paint.name, .color = paint.color, .gloss = kPaintGloss, .metallic = paint.metallic});
}

std::shared_ptr<Material> CarLampMaterial() {
    return Resources::LoadOrMake<Material>(
        "Materials/CarLamp", [] { return MakeMaterial({.name = "CarLamp", .glow = 0.55f, .nightGlow = 1.2f}); });
}

std::array<Ref<SceneObject>, 4> AddLooks(SceneObject& car, const CarRecord& record, std::shared_ptr<Material> paint) {
    AddBody(car, record, std::move(paint));
    AddContactShadow(car, record.chassis);
    SceneObject& sockets = car.AddChild(kSocketsName);
    for (const SocketDesign& socket : record.body.sockets)
        sockets.AddChild(socket.slot, socket.at).SetLocalScale(socket.scale);
    return {AddWheel(car, record, "FL_Wheel", -1, +1), AddWheel(car, record, "FR_Wheel", +1, +1),
            AddWheel(car, record, "RL_Wheel", -1, -1), AddWheel(car, record, "RR_Wheel", +1, -1)};
}

}  // namespace gravlin
