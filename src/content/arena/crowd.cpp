#include "content/arena/crowd.h"

#include "content/kit/kit.h"
#include "content/sounds/sounds.h"
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"
#include "gameplay/crowd/crowd_atmosphere_audio.h"
#include "gameplay/crowd/crowd_behavior_director.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/animator.h"
#include "platform/scene/resources.h"

namespace gravlin::arena {
namespace {

/// Beyond this a figure is a few cards; the nearest seat is about this far from the middle of the pitch.
constexpr float kFigureFarDistance = 45;

/// Each skin is a mesh of its own, and each mesh a draw, so there are few.
constexpr Color kSkins[] = {Color::Hex(0x5C3A24, 0), Color::Hex(0x7A4B2E, 0)};
constexpr Color kTrousers[] = {Color::Hex(0x2E3440, 0), Color::Hex(0x39424E, 0), Color::Hex(0x6B5B45, 0)};
constexpr Color kShirts[] = {palette::kRed,     palette::kYellow, palette::kChalk, palette::kGreen,
                             palette::kSkyBlue, palette::kOrange, palette::kPink,  palette::kBlue,
                             palette::kPurple,  palette::kTeal,   palette::kCream, palette::kCharcoal};

struct FigureShape {
    bool standing;
    bool near;
    int skin;
    float armsUp;  ///< 0 hangs the arms, 1 throws them over the head
};

/// m above the figure's feet, or its seat.
float Hips(const FigureShape& shape) {
    return shape.standing ? 0.85f : 0.05f;
}
float Shoulder(const FigureShape& shape) {
    return Hips(shape) + 0.56f;
}

/// An arm turns about its shoulder, from hanging (0 degrees) to straight up and a little out. The arm's middle.
Mat4 ArmPose(float shoulder, float armsUp) {
    const float swing = 170 * armsUp, spread = 12 * armsUp;
    return ComposeMatrix({0.27f, shoulder, 0}, FromEuler(-swing, 0, spread)) * ComposeMatrix({0, -0.3f, 0});
}

/// Stands on y = 0 facing z, about 1.7 m tall; a seated one sits on y = 0 with its knees forward.
void Figure(MeshBuilder& mesh, FigureShape shape) {
    const float hips = Hips(shape), shoulder = Shoulder(shape);
    mesh.Flat().Paint(kTrousers[shape.skin % std::size(kTrousers)]);
    if (shape.standing) {
        mesh.BothSides([&] { mesh.At({0.1f, hips / 2, 0}).Box({0.15f, hips, 0.18f}); });
    } else {
        mesh.BothSides([&] { mesh.At({0.1f, 0.08f, 0.25f}).Box({0.15f, 0.16f, 0.5f}); });
        mesh.BothSides([&] { mesh.At({0.1f, -0.2f, 0.45f}).Box({0.13f, 0.45f, 0.14f}); });
    }
    mesh.Paint(kWhite).At({0, hips + 0.3f, 0}).Box({0.42f, 0.62f, 0.24f});
    mesh.Paint(kSkins[shape.skin % std::size(kSkins)])
        .At({0, shoulder + 0.24f, 0})
        .Blob({0.12f, 0.14f, 0.13f}, 0, 0, 6);
    mesh.BothSides([&] { mesh.At(ArmPose(shoulder, shape.armsUp)).Box({0.11f, 0.6f, 0.11f}); });
}

/// A front-facing quad, centred on x = 0, from `low` to `high`.
void Card(MeshBuilder& mesh, float halfWidth, float low, float high) {
    mesh.Quad({halfWidth, low, 0}, {halfWidth, high, 0}, {-halfWidth, high, 0}, {-halfWidth, low, 0});
}

/// The same figure as a few cards that face the pitch: from across it nobody sees the difference, and it is an
/// eighth of the vertices.
void FarFigure(MeshBuilder& mesh, FigureShape shape) {
    const float hips = Hips(shape), shoulder = Shoulder(shape);
    mesh.Flat().Paint(kTrousers[shape.skin % std::size(kTrousers)]);
    if (shape.standing) {
        Card(mesh, 0.18f, 0, hips);
    } else {
        mesh.At({0, 0, 0.5f}).Group([&] { Card(mesh, 0.18f, -0.42f, 0.16f); });
    }
    mesh.Paint(kWhite).At({0, 0, 0.01f}).Group([&] { Card(mesh, 0.21f, hips, shoulder + 0.05f); });
    mesh.Paint(kSkins[shape.skin % std::size(kSkins)]).Group([&] {
        Card(mesh, 0.11f, shoulder + 0.1f, shoulder + 0.38f);
    });
    mesh.BothSides([&] { mesh.At(ArmPose(shoulder, shape.armsUp)).Group([&] { Card(mesh, 0.055f, -0.3f, 0.3f); }); });
}

/// A figure's mesh, with its raised arms as a shape that the animator blends towards.
std::shared_ptr<Mesh> FigureMesh(FigureShape shape) {
    const std::string key = fmt::format("Meshes/Arena/Figure{}{}{}", shape.standing, shape.near, shape.skin);
    return Resources::LoadOrMake<Mesh>(key, [&] {
        const auto build = [&](float armsUp) {
            MeshBuilder builder;
            FigureShape posed = shape;
            posed.armsUp = armsUp;
            (shape.near ? Figure : FarFigure)(builder, posed);
            return builder.Build();
        };
        std::shared_ptr<Mesh> mesh = build(0);
        const std::shared_ptr<Mesh> raised = build(1);
        if (raised->VertexCount() == mesh->VertexCount()) mesh->shapes = {raised->positions};
        mesh->name = key;
        return mesh;
    });
}

AnimationState Loop(std::string name, float duration, std::function<AnimationPose(float)> pose) {
    return {.name = std::move(name), .duration = duration, .pose = std::move(pose)};
}

float Bounce(float phase) {
    return std::abs(std::sin(phase * kPi));
}

std::shared_ptr<const std::vector<AnimationState>> StandingStates() {
    static const auto states = std::make_shared<const std::vector<AnimationState>>(
        std::vector{Loop("Idle", 3.2f,
                         [](float p) {
                             return AnimationPose{.offset = {0.03f * std::sin(p * 2 * kPi), 0, 0}};
                         }),
                    Loop("CheeringAnim", 0.7f,
                         [](float p) {
                             return AnimationPose{.shapeWeights = {0.7f + 0.3f * std::sin(p * 2 * kPi), 0, 0, 0},
                                                  .offset = {0, 0.06f * Bounce(p), 0}};
                         }),
                    Loop("JumpingJacks_Hyped", 0.55f, [](float p) {
                        return AnimationPose{.shapeWeights = {Bounce(p), 0, 0, 0}, .offset = {0, 0.38f * Bounce(p), 0}};
                    })});
    return states;
}

std::shared_ptr<const std::vector<AnimationState>> SeatedStates() {
    static const auto states = std::make_shared<const std::vector<AnimationState>>(
        std::vector{Loop("Idle", 4,
                         [](float p) {
                             return AnimationPose{.offset = {0, 0.015f * std::sin(p * 2 * kPi), 0}};
                         }),
                    Loop("CheeringAnim", 0.8f, [](float p) {
                        return AnimationPose{.shapeWeights = {0.6f + 0.4f * Bounce(p), 0, 0, 0},
                                             .offset = {0, 0.12f * Bounce(p), 0}};
                    })});
    return states;
}

AudioSource& AddBed(SceneObject& crowd, std::string name, const std::string& sound) {
    AudioSource& source = crowd.AddChild(std::move(name)).Add<AudioSource>();
    source.clip = Sound(sound);
    return source;
}

}  // namespace

SceneObject& Crowd::Cluster(bool isStanding, const std::string& name) {
    SceneObject& cluster = (isStanding ? standing : seated).AddChild(name);
    cluster.SetTag(ArenaDynamicCrowdScaler::kClusterTag);
    return cluster;
}

void Crowd::AddFigure(SceneObject& cluster, bool isStanding, Vec3 spot, int seed) {
    Random random(seed);
    const int skin = random.Int(0, std::size(kSkins));
    SceneObject& figure = cluster.AddChild("Spectator", spot, Yaw(random.Range(-14, 14)));
    figure.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = FigureMesh({isStanding, true, skin, 0});
        renderer.farMesh = FigureMesh({isStanding, false, skin, 0});
        renderer.farDistance = kFigureFarDistance;
        renderer.materials = {kit::materials::Matte()};
        renderer.tint = random.Pick(kShirts);
        // Under the roof they are in its shade; their own shadows would cost the shadow pass for little.
        renderer.receivesShadow = false;
        renderer.castsShadow = false;
    });
    figure.Add<Animator>([&](Animator& animator) {
        animator.states = isStanding ? StandingStates() : SeatedStates();
        animator.SetClock(random.Range(0, 4));
    });
}

Crowd AddCrowd(SceneObject& arena) {
    SceneObject& root = arena.AddChild("Crowd");
    Crowd crowd{root.AddChild("StandingCrowd"), root.AddChild("SeatedCrowd")};
    root.Add<CrowdBehaviorDirector>([&](CrowdBehaviorDirector& director) {
        director.standingCrowdRoot = crowd.standing;
        director.seatedCrowdRoot = crowd.seated;
    });
    // A first visit already draws a fair crowd; rank fills the stands from there.
    root.Add<ArenaDynamicCrowdScaler>([](ArenaDynamicCrowdScaler& scaler) { scaler.minimumRookieDensity = 0.35f; });
    root.Add<CrowdAtmosphereAudio>([&](CrowdAtmosphereAudio& audio) {
        audio.calmCrowdSource = AddBed(root, "CalmCrowd", "crowd_calm");
        audio.hypeCrowdSource = AddBed(root, "HypeCrowd", "crowd_hype");
        audio.cheerBurstSource = AddBed(root, "Cheer", "crowd_cheer");
    });
    return crowd;
}

}  // namespace gravlin::arena
