/*
 * Places a profile's ready-made junction model and fits it to the profile. Typed parts take their
 * materials first, then parts are shown or hidden by name, both on the new instance.
 */
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "world/intersections/intersection_mesh_part.h"
#include "world/intersections/morvenda_intersection_generator.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator {
namespace {

/// A part with one of these in its name shows only when the profile lists it.
constexpr std::string_view kOptionalParts[] = {"Curb", "Median", "Sidewalk", "TrafficLight", "Sign"};

std::shared_ptr<Material> MaterialFor(IntersectionMeshPart::PartType type, const IntersectionProfileSO& profile) {
    using enum IntersectionMeshPart::PartType;
    // Curbs, sidewalks and medians share one material. Traffic, Terrain and Other give null, which
    // the caller takes as "leave the part alone".
    switch (type) {
        case Asphalt: return profile.asphaltMaterial;
        case Markings: return profile.markingsMaterial;
        case Curbs:
        case Sidewalk:
        case Median: return profile.curbMaterial;
        default: return nullptr;
    }
}

void ApplyPrefabMaterials(const SceneObject& instance, const IntersectionProfileSO& profile) {
    // Inactive parts are included because TogglePrefabParts may switch them on afterwards.
    for (const auto* part : instance.GetAllBelow<IntersectionMeshPart>(Inactive::Include)) {
        auto* renderer = part->Object().Get<MeshRenderer>();
        const std::shared_ptr<Material> material = MaterialFor(part->partType, profile);
        if (renderer && material && part->CanSwapMaterial()) renderer->SetMainMaterial(material);
    }
}

// A listed name must equal the whole part name, in any case, and wins over the optional words,
// which match anywhere in a name but with exact case. With "curb_left" listed, "Curb_Left" is
// shown, "Curb_Right" is hidden and "Asphalt" keeps its state.
void TogglePrefabParts(const SceneObject& parent, const std::vector<std::string>& enabledParts) {
    for (SceneObject* part : parent.Children()) {
        const auto isNamed = [&](std::string_view name) { return EqualsIgnoreCase(part->name, name); };
        const auto isCalled = [&](std::string_view word) { return part->name.find(word) != std::string::npos; };
        if (std::ranges::any_of(enabledParts, isNamed)) {
            part->SetActive(true);
        } else if (std::ranges::any_of(kOptionalParts, isCalled)) {
            part->SetActive(false);
        }
        // The walk goes on below hidden parts too, so each descendant is judged by its own name.
        TogglePrefabParts(*part, enabledParts);
    }
}

}  // namespace

SceneObject* InstantiateIntersectionPrefab(const IntersectionProfileSO* profile, SceneObject* parent) {
    if (!profile || !profile->intersectionPrefab) return nullptr;
    SceneObject& instance = Scene::Instantiate(*profile->intersectionPrefab, {}, parent);
    instance.name = profile->intersectionPrefab->name + "_Instance";
    if (profile->useDynamicMaterials) ApplyPrefabMaterials(instance, *profile);
    // An empty list leaves the optional parts as the model has them; running the toggle with it
    // would hide them all.
    if (!profile->enabledParts.empty()) TogglePrefabParts(instance, profile->enabledParts);
    Log::Info("[MorvendaIntersectionGenerator] Instantiated prefab: {}", instance.name);
    return &instance;
}

std::vector<IntersectionSocket*> GetIntersectionSockets(const SceneObject* instance) {
    if (!instance) return {};
    return instance->GetAllBelow<IntersectionSocket>(Inactive::Include);
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator
