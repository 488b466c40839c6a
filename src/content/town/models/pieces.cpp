/*
 * Supplies the shapes, collision boxes, signs and prop lookup from which the town's models are put
 * together. Blocks, faces and windows are placed by their foot, the middle of the bottom edge, and
 * faces look along positive z. ShowWithin turns a model into a renderer with a viewing distance,
 * and AddSign builds on it. RegisterProp and PlaceProp meet through the same name prefix, so a
 * prop must be registered before it is placed.
 */
#include "content/town/models/pieces.h"

#include "platform/application.h"
#include "platform/physics/collider.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/text/text_image.h"

namespace gravlin::town {
namespace {

// Window and WindowLight stack their layers in multiples of this: frame, glass, night light and
// glazing bar at 3, 6, 9 and 12 cm. Layers at equal depths would flicker through each other.
constexpr float kProud = 0.03f;  // m that paint and glass stand off a wall

std::shared_ptr<Material> PaintSign(const std::string& text, Vec2 size, Color board, Color letters) {
    constexpr float kHeight = 56, kBorder = 3;  // pixels
    // The image starts out wholly in the letter colour, and the loops leave 3 pixels of it round
    // the edge as a border. The width follows the sign's shape: 7 by 1.1 m gives 356 by 56 pixels.
    Image image(RoundToInt(kHeight * size.x / size.y), kHeight, letters);
    for (int y = kBorder; y < image.height - kBorder; ++y)
        for (int x = kBorder; x < image.width - kBorder; ++x)
            image.At(x, y) = board.Shaded(0.9f + 0.16f * Noise(x / 40.0f, y / 3.0f));
    PaintText(image, text, {{12, 0}, {image.width - 12, kHeight}},
              {.font = Font::Display, .size = 40, .overflow = Overflow::Shrink, .upperCase = true}, letters);
    return MakeMaterial(
        {.name = text, .texture = MakeTexture(std::move(image), {.repeat = false}), .nightGlow = 0.45f});
}

}  // namespace

void Block(MeshBuilder& mesh, Color color, Vec3 foot, Vec3 size) {
    mesh.Paint(color).At(foot + kUp * (size.y / 2)).Box(size);
}

void Face(MeshBuilder& mesh, Color color, Vec3 foot, Vec2 size) {
    const float half = size.x / 2;
    mesh.Paint(color).At(foot).Quad({half, 0, 0}, {half, size.y, 0}, {-half, size.y, 0}, {-half, 0, 0});
}

// Fills the quad with strips side by side, from the edge a-b to the edge d-c, every other one
// darker. The generator is seeded from a corner and the colour, so the same sheeting rusts the
// same way each time. A single sheet gets neither rust nor an underside, as on the far homes.
void Sheeting(MeshBuilder& mesh, Color color, Vec3 a, Vec3 b, Vec3 c, Vec3 d, int sheets) {
    Random random(static_cast<uint64_t>(std::abs(a.x * 91 + a.z * 37 + color.r * 500)));
    for (int i = 0; i < sheets; ++i) {
        const float from = float(i) / sheets, to = float(i + 1) / sheets;
        const float rust = sheets > 1 && random.Chance(0.2f) ? random.Range(0.2f, 0.6f) : 0;
        mesh.Paint(Lerp(color, palette::kRust, rust).Shaded(i % 2 ? 0.9f : 1));
        mesh.Quad(Lerp(a, d, from), Lerp(b, c, from), Lerp(b, c, to), Lerp(a, d, to));
    }
    if (sheets > 1) mesh.Paint(color.Shaded(0.55f)).Quad(d, c, b, a);
}

void GableRoof(MeshBuilder& mesh, Color roof, Color gable, Vec3 walls, float rise, int sheets) {
    constexpr float kOverhang = 0.45f;  // m
    const float x = walls.x / 2 + kOverhang, z = walls.z / 2 + kOverhang;
    // The eave carries the roof's slope down past the wall. With walls 3 m high and 7 m deep and a
    // rise of 1.6 m, the overhang drops it about 0.21 m, to 2.82 m.
    const float eave = walls.y - rise * kOverhang / (walls.z / 2) + kProud, ridge = walls.y + rise + kProud;
    for (const float side : {-1, 1}) {
        // Changing the sign of both x and z turns the slope half round where changing one would
        // mirror it, so the corners keep their winding and both slopes face outwards.
        Sheeting(mesh, roof, {side * x, eave, side * z}, {side * x, ridge, 0}, {-side * x, ridge, 0},
                 {-side * x, eave, side * z}, sheets);
        const Vec3 out = kRight * side, end{side * walls.x / 2, walls.y, 0}, along = kForward * (side * walls.z / 2);
        mesh.Paint(gable).Add({{{{end - along, out}, {end + kUp * rise, out}, {end + along, out}}}});
    }
}

void Window(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    constexpr float kFrame = 0.09f;  // m
    // The frame starts lower by its own width and is larger by twice that, which leaves an even 9
    // cm border round the glass.
    Face(mesh, palette::kChalk, foot + Vec3{0, -kFrame, kProud}, size + 2 * kFrame);
    Face(mesh, Lerp(palette::kGlass, palette::kSkyBlue, 0.18f), foot + kForward * (2 * kProud), size);
    Face(mesh, palette::kChalk, foot + kForward * (4 * kProud), {kFrame, size.y});
}

void WindowLight(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    Face(mesh, Color::Hex(0xE8B866), foot + kForward * (3 * kProud), size);
}

void Person(MeshBuilder& mesh, int seed) {
    constexpr Color kSkins[] = {Color::Hex(0x5A3825), Color::Hex(0x71462C), Color::Hex(0x44291B)};
    // The figure's looks all come from the seed through draws in a fixed order, so an extra draw
    // alters those after it.
    Random random(seed);
    const Color top = random.Pick(kBrightPaints), skin = random.Pick(kSkins);
    const bool wearsWrap = random.Chance(0.5f);
    mesh.Group([&] {
        mesh.Smooth(80).Paint(wearsWrap ? random.Pick(kBrightPaints) : palette::kBlue.Shaded(0.5f));
        if (wearsWrap) mesh.Lathe({{0.27f, 0}, {0.19f, 0.95f}}, 5);
        for (const float side : {-1, 1}) {
            if (!wearsWrap) mesh.Tube({{side * 0.12f, 0, 0}, {side * 0.09f, 0.95f, 0}}, 0.07f, 0.11f, 3);
        }
        mesh.Paint(top).At({}, {}, {1, 1, 0.7f}).Lathe({{0.19f, 0.9f}, {0.25f, 1.4f}, {0.05f, 1.5f}}, 6);
        mesh.Paint(skin).At({0, 1.62f, 0}).Blob({0.12f, 0.14f, 0.12f}, 0, 0, 5);
        for (const float side : {-1, 1})
            mesh.Tube({{side * 0.25f, 1.4f, 0}, {side * 0.33f, random.Chance(0.2f) ? 1.95f : 0.85f, 0.1f}}, 0.05f, 3);
    });
}

// Each call adds another box, so one object can have several, but they share the object's single
// tag.
void MakeSolid(SceneObject& object, Vec3 foot, Vec3 size, const char* tag) {
    object.SetTag(tag);
    object.Add<BoxCollider>([&](BoxCollider& box) {
        box.center = foot + kUp * (size.y / 2);
        box.size = size;
        box.friction = 0.15f;
    });
}

MeshRenderer* ShowWithin(float seenFrom, SceneObject& object, const std::string& key, const kit::Model& model,
                         std::shared_ptr<Material> material) {
    // The renderer can be null, and that is passed on to the caller. An empty key goes on without
    // the prefix, as otherwise unnamed models would all end up under one name.
    MeshRenderer* renderer = kit::Show(object, key.empty() ? key : "Town/" + key, model, std::move(material));
    if (renderer) renderer->maxDistance = seenFrom;
    return renderer;
}

void AddSign(SceneObject& parent, const std::string& text, Pose foot, Vec2 size, Color board, Color letters) {
    constexpr float kReadableFrom = 200;  // m
    if (Application::IsHeadless()) return;
    SceneObject& sign = parent.AddChild("Sign", foot.position, foot.rotation);
    sign.SetLocalScale({size, 1});
    // The paint is keyed by the wording alone, so signs with the same words share one material.
    // The mesh is a unit square, stretched to the sign's size by the object's scale.
    const auto paint =
        Resources::LoadOrMake<Material>("Signs/" + text, [&] { return PaintSign(text, size, board, letters); });
    const auto square = [](MeshBuilder& mesh) { Face(mesh, kWhite, {}, Vec2{1}); };
    ShowWithin(kReadableFrom, sign, "Sign", square, paint)->castsShadow = false;
}

void RegisterProp(const std::string& name, std::function<void(SceneObject&)> build) {
    Resources::Provide<ObjectTemplate>("Props/" + name, {name, std::move(build)});
}

SceneObject& PlaceProp(const std::string& name, SceneObject& parent, Pose pose) {
    return Scene::Instantiate(*Resources::Load<ObjectTemplate>("Props/" + name), pose, &parent);
}

}  // namespace gravlin::town
