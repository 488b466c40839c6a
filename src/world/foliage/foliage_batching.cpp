/*
 * Replaces the separate plants under a parent with merged meshes, at least one for each material.
 * BatchCombineFoliage collects the renderers, GroupByMaterial sorts them, and Merge bakes each
 * group into the parent's space and splits it by size. The results become new children, and the
 * source objects are destroyed last, because the groups hold bare pointers to their renderers.
 */
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "world/foliage/foliage_scatter.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator {
namespace {

/// A batch stays under this many vertices, unless it is one larger mesh.
constexpr size_t kBatchVertexLimit = 65'536;

struct MaterialGroup {
    std::shared_ptr<Material> material;
    std::vector<const MeshRenderer*> sources;
    size_t vertices = 0;
};

std::vector<MaterialGroup> GroupByMaterial(const std::vector<MeshRenderer*>& renderers) {
    std::vector<MaterialGroup> groups;
    for (const MeshRenderer* renderer : renderers) {
        const std::shared_ptr<Material> material = renderer->MainMaterial();
        // A renderer left out here joins no group, so it is neither merged nor destroyed at the
        // end.
        if (!renderer->mesh || !material) continue;
        // Compares pointers: two materials that look alike but are separate objects make two
        // groups.
        const auto found = std::ranges::find(groups, material, &MaterialGroup::material);
        MaterialGroup& group = found == groups.end() ? groups.emplace_back(material) : *found;
        group.sources.push_back(renderer);
        group.vertices += renderer->mesh->VertexCount();
    }
    return groups;
}

std::vector<Mesh> Merge(const MaterialGroup& group, const Mat4& worldToParent) {
    if (group.vertices >= kBatchVertexLimit)
        Log::Info("[RoadBuilder] Material group has {} vertices, splitting into smaller batches", group.vertices);
    std::vector<Mesh> batches;
    for (const MeshRenderer* source : group.sources) {
        // Meshes of 40,000 and 30,000 vertices go to two batches, as 70,000 passes the limit. A
        // mesh over the limit gets a batch to itself, since the next one opens a new batch.
        if (batches.empty() || batches.back().VertexCount() + source->mesh->VertexCount() >= kBatchVertexLimit)
            batches.emplace_back();
        // From the source's space to the world and on to the parent's, so the batch object needs
        // no offset of its own.
        batches.back().Append(*source->mesh, worldToParent * source->Object().WorldMatrix());
    }
    return batches;
}

}  // namespace

void BatchCombineFoliage(SceneObject* parent) {
    if (!parent || parent->Children().empty()) return;
    Log::Info("[RoadBuilder] Starting foliage batch combine for {} children...", parent->Children().size());
    // Taken before any batch is added, so the new objects are not among the sources.
    const std::vector<MeshRenderer*> renderers = parent->GetAllBelow<MeshRenderer>(Inactive::Include);
    if (renderers.size() < 2) return Log::Info("[RoadBuilder] Skipping batch combine: no mesh filters found");
    Log::Info("[RoadBuilder] Found {} mesh filters to combine", renderers.size());
    const std::vector<MaterialGroup> groups = GroupByMaterial(renderers);
    Log::Info("[RoadBuilder] Grouped into {} material groups", groups.size());

    int batchCount = 0;
    size_t vertices = 0;
    for (const MaterialGroup& group : groups) {
        for (Mesh& mesh : Merge(group, glm::inverse(parent->WorldMatrix()))) {
            mesh.name = fmt::format("BatchedFoliage_{}", batchCount);
            mesh.RecalculateNormals();
            SceneObject& batch =
                parent->AddChild(fmt::format("FoliageBatch_{}_{}", group.material->name, batchCount++));
            // A batch has one shadow setting, so a single source that casts a shadow makes all
            // batches of its material cast one.
            ShowMesh(batch, std::make_shared<Mesh>(std::move(mesh)), group.material).castsShadow =
                std::ranges::any_of(group.sources, &MeshRenderer::castsShadow);
        }
        vertices += group.vertices;
    }
    Log::Info("[RoadBuilder] Combined {} vertices into {} batches", vertices, batchCount);

    // The parent is spared even if its own renderer was merged, because the batches hang below it.
    for (const MaterialGroup& group : groups)
        for (const MeshRenderer* source : group.sources)
            if (&source->Object() != parent) source->Object().Destroy();
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator
