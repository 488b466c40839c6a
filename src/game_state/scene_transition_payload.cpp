/*
 * Keeps one transition in a global slot, which each new one overwrites.
 */
#include "game_state/scene_transition_payload.h"

#include "platform/core/global.h"
#include "platform/scene/scenes.h"

namespace gravlin {

const SceneTransitionPayload& SceneTransitionPayload::Current() {
    return Global<SceneTransitionPayload>();
}

void SceneTransitionPayload::SetTransition(SceneTransitionPayload transition) {
    Global<SceneTransitionPayload>() = std::move(transition);
}

void SceneTransitionPayload::Launch(SceneTransitionPayload transition, std::string_view loadingSceneName) {
    // Stored before the load, since the fallback below reads the target from the slot, not from
    // the moved-from parameter. With both names empty nothing loads, but the transition stays set.
    SetTransition(std::move(transition));
    const std::string_view next = loadingSceneName.empty() ? Current().TargetSceneName : loadingSceneName;
    if (!next.empty()) Scenes::Load(next);
}

}  // namespace gravlin
