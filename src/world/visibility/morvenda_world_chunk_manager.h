#pragma once

#include <map>

#include "platform/render/frustum.h"
#include "world/visibility/world_chunk_cell.h"

namespace gravlin {
class Camera;
class Renderer;
struct Material;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// The visibility grid: it sorts the scenery that exists when it is built into square cells, and switches renderers
/// and solid colliders by how far each cell is from the viewers and whether they look at it.
///
/// Every enabled camera is a viewer, and a cell shows the most that any of them needs. The ground round a rigid body
/// stays solid wherever the viewers are. A renderer's object name says when it goes: "foliage" or "detail" first,
/// "billboard" never.
class MorvendaWorldChunkManager : public Component {
public:
    float chunkSize = 80;             ///< m
    float nearDistance = 120;         ///< m; everything is on, whichever way the camera faces
    float midDistance = 280;          ///< m; no foliage
    float farDistance = 450;          ///< m; no colliders either
    float lod2Distance = 650;         ///< m; only the cell's billboard
    float offDistance = 800;          ///< m
    float frustumPadding = 40;        ///< m that a cell grows by for the view test
    float minUpdateInterval = 0.05f;  ///< s, at rest
    float maxUpdateInterval = 0.3f;   ///< s, at 50 m/s
    float velocitySampleCount = 5;
    Ref<Camera> targetCamera;                ///< the main camera when unset
    Ref<SceneObject> targetPlayerTransform;  ///< where that camera's distances are measured from; itself when unset
    std::vector<Ref<SceneObject>> protectedRoots;  ///< never switched, nor anything below them
    bool protectDynamicPhysics = true;             ///< nor anything on a vehicle or a rigid body
    std::shared_ptr<Material> billboardMaterial;   ///< none: no billboards
    float billboardMinSize = 2;                    ///< m wide
    float billboardMaxSize = 12;

    /// The enabled grid; a second one destroys its own object.
    static MorvendaWorldChunkManager* Instance();

    /// Builds the grid afresh from the scene as it is now. Enabling the grid does this.
    void InitializeChunkGrid();
    Vec3 GetPlayerPosition() const;
    float CalculateAdaptiveInterval() const;
    /// None where the grid holds nothing.
    const WorldChunkCell* CellAt(Vec3 position) const;

private:
    struct Switched {
        Ref<Component> component;
        bool wanted = true;
        bool turnedOff = false;  ///< by the grid, which turns it on again when it lets go
    };
    struct Viewer {
        Vec3 position;
        std::optional<Frustum> view;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Building
    void OrderSettings();
    void ReleaseEverything();
    void CollectSceneObjectsIntoGrid();
    bool IsProtected(const SceneObject& object) const;
    void AddToAllOverlappingCells(Component& component, const Bounds& bounds, ChunkContent content);
    glm::ivec2 GetChunkCoord(Vec3 position) const;
    WorldChunkCell& GetOrCreateCell(glm::ivec2 coord);
    void CreateBillboardsForCell(WorldChunkCell& cell);

    // Switching
    void GatherViewers();
    void SampleSpeed();
    void UpdateChunkGrid();
    ChunkLODState StateSeenBy(const Viewer& viewer, const WorldChunkCell& cell) const;
    void ApplyAggregatedObjectStates();

    std::map<std::pair<int, int>, WorldChunkCell> chunks;
    std::vector<Switched> switched;
    std::vector<Viewer> viewers;
    std::vector<const WorldChunkCell*> cellsUnderBodies;  ///< sorted
    std::vector<const WorldChunkCell*> cellsUnderBodiesBefore;
    bool hasApplied = false;  ///< until then everything is as the scene set it

    double nextUpdateTime = 0;  ///< game time, s
    double previousUpdateTime = 0;
    Vec3 previousPlayerPos;
    std::vector<float> velocitySamples;  ///< m/s, oldest first
    float playerVelocity = 0;            ///< their mean
};

}  // namespace gravlin::Morvenda::RoadBuilder
