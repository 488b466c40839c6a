/*
 * Keeps the registered scenes and at most one pending request, and makes the change only when
 * `AdvanceLoad` is called. `Load` and `LoadAsync` merely record the request. Successive calls of
 * `AdvanceLoad` then run its preparations one by one, wait until activation is allowed, and swap
 * the scenes. The caller of `LoadAsync` follows this through the shared `SceneLoad`.
 */
#include "platform/scene/scenes.h"

#include <deque>

#include "platform/core/global.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scene_graph.h"

namespace gravlin::Scenes {
namespace {

// A null `scene` means that nothing is pending. `prepared` is the index of the next preparation to
// run.
struct Request {
    const SceneDefinition* scene = nullptr;
    std::shared_ptr<SceneLoad> load;
    size_t prepared = 0;
};

struct State {
    // A deque, because adding at its end leaves the addresses of earlier elements valid, and
    // `Request::scene` points at one.
    std::deque<SceneDefinition> definitions;
    Request request;
    std::string activeName;
    Event<const std::string&> onLoaded;
};

State& TheState() {
    return Global<State>();
}

const SceneDefinition* FindDefinition(std::string_view name) {
    for (const SceneDefinition& definition : TheState().definitions)
        if (definition.name == name) return &definition;
    return nullptr;
}

void Activate(const SceneDefinition& scene) {
    for (SceneObject* root : Scene::Roots()) root->Destroy();
    Global<SceneGraph>().DestroyCondemned();
    TheState().activeName = scene.name;
    Scene::Assemble(scene.build);
    // Later copies of process-wide services have given way by now, and must not hear of the load.
    Global<SceneGraph>().DestroyCondemned();
    Guarded([&] { OnLoaded().Raise(scene.name); });
}

}  // namespace

void Register(SceneDefinition definition) {
    TheState().definitions.push_back(std::move(definition));
}
bool Exists(std::string_view name) {
    return FindDefinition(name) != nullptr;
}

bool Load(std::string_view name) {
    if (!LoadAsync(name)) return false;
    // Counting the preparations as done sends the next `AdvanceLoad` straight to activation, and
    // `build` does the slow work itself.
    TheState().request.prepared = TheState().request.scene->preparations.size();
    return true;
}

bool Load(int index) {
    const auto& definitions = TheState().definitions;
    if (index >= 0 && index < std::ssize(definitions)) return Load(definitions[index].name);
    Log::Error("[Engine] The build has no scene number {}.", index);
    return false;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    const SceneDefinition* scene = FindDefinition(name);
    if (!scene) {
        Log::Error("[Engine] The build has no scene '{}'.", name);
        return nullptr;
    }
    // The handle of a replaced request is no longer updated, so its `isDone` stays false.
    TheState().request = {scene, std::make_shared<SceneLoad>()};
    return TheState().request.load;
}

const std::string& ActiveName() {
    return TheState().activeName;
}
Event<const std::string&>& OnLoaded() {
    return TheState().onLoaded;
}

void AdvanceLoad() {
    Request& request = TheState().request;
    if (!request.scene) return;
    const auto& preparations = request.scene->preparations;
    if (request.prepared < preparations.size()) {
        // With two preparations, successive calls report 0.3, 0.6 and then 0.9, the last once both
        // have run.
        request.load->progress = SceneLoad::kReadyProgress * (request.prepared + 1) / (preparations.size() + 1);
        // The index moves on before the preparation runs, so a load requested from inside it
        // starts with its own count untouched.
        return Guarded(preparations[request.prepared++]);
    }
    request.load->progress = SceneLoad::kReadyProgress;
    if (!request.load->allowActivation) return;
    // The request is taken out before activation, so a load requested by `build` or an `OnLoaded`
    // listener stays pending for the next call and is not wiped afterwards.
    const Request ready = std::exchange(request, {});
    Activate(*ready.scene);
    ready.load->progress = 1;
    ready.load->isDone = true;
}

}  // namespace gravlin::Scenes
