/*
 * Creates the root canvases that node trees are built on, free-standing or under a parent, and
 * offers two helpers that change finished widgets: a fade spread over frames and a repaint of star
 * pictures.
 */
#include "game_state/theme/theme.h"

#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace gravlin::theme {
namespace {

Node MakeCanvas(SceneObject& object, int sortOrder) {
    object.Add<Canvas>().sortOrder = sortOrder;
    return Node(object);
}

}  // namespace

Node Screen(std::string name, int sortOrder) {
    return MakeCanvas(Scene::Create(std::move(name)), sortOrder);
}

Node Screen(SceneObject& parent, std::string name, int sortOrder) {
    return MakeCanvas(parent.AddChild(std::move(name)), sortOrder);
}

Routine Fade(Ref<FadeGroup> group, float target, float seconds, Clock clock) {
    const float from = group ? group->alpha : 0;
    // The group is tested again after each wait, because it may be gone by the next frame.
    for (float elapsed = 0; group && elapsed < seconds;) {
        elapsed += clock == Clock::Game ? Time::Delta() : Time::RealDelta();
        group->alpha = Lerp(from, target, elapsed / seconds);
        co_await NextFrame();
    }
    // Ends on the exact target, and is the sole write when `seconds` is zero.
    if (group) group->alpha = target;
}

void ShowStars(const std::vector<Ref<Picture>>& stars, int earned) {
    for (int i = 0; i < std::ssize(stars); ++i)
        if (stars[i]) stars[i]->texture = i < earned ? StarFilled() : StarEmpty();
}

}  // namespace gravlin::theme
