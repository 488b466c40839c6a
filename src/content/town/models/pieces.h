#pragma once

// What the town's models are made of. A model stands on y = 0 and faces the street along +z.

#include "content/kit/kit.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace gravlin::town {

inline constexpr Color kBrightPaints[] = {palette::kRed,  palette::kYellow, palette::kGreen, palette::kSkyBlue,
                                          palette::kPink, palette::kOrange, palette::kChalk, palette::kTeal};

/// A box that stands on `foot`.
void Block(MeshBuilder& mesh, Color color, Vec3 foot, Vec3 size);
/// An upright rectangle that faces +z, with the middle of its lower edge at `foot`.
void Face(MeshBuilder& mesh, Color color, Vec3 foot, Vec2 size);
/// Iron sheets, no two weathered alike, from the eave `a`-`d` up to `b`-`c`, clockwise from above; dark underneath.
void Sheeting(MeshBuilder& mesh, Color color, Vec3 a, Vec3 b, Vec3 c, Vec3 d, int sheets);
/// Over walls of that size centred on the origin, with the ridge along x.
void GableRoof(MeshBuilder& mesh, Color roof, Color gable, Vec3 walls, float rise, int sheets);
/// Frame and glass, facing +z.
void Window(MeshBuilder& mesh, Vec3 foot, Vec2 size);
/// The light behind that window, for the night-glow material.
void WindowLight(MeshBuilder& mesh, Vec3 foot, Vec2 size);
void Person(MeshBuilder& mesh, int seed);

/// A solid box standing on `foot`. Tagged, passing close to the object's origin is a near miss.
void MakeSolid(SceneObject& object, Vec3 foot, Vec3 size, const char* tag = "Barrier");
/// Shows a shared model up to `seenFrom` metres away, or from any distance with 0.
MeshRenderer* ShowWithin(float seenFrom, SceneObject& object, const std::string& key, const kit::Model& model,
                         std::shared_ptr<Material> material = nullptr);
/// A hand-painted board as a child of `parent`, facing +z from the middle of its lower edge.
void AddSign(SceneObject& parent, const std::string& text, Pose foot, Vec2 size, Color board, Color letters);

/// Registers the template "Props/" and `name`.
void RegisterProp(const std::string& name, std::function<void(SceneObject&)> build);
SceneObject& PlaceProp(const std::string& name, SceneObject& parent, Pose pose);

}  // namespace gravlin::town
