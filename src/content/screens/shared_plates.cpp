/*
 * Keeps plates whole and readable as the screen changes between one view and two. `AddSharedPlate`
 * runs one builder in two boxes, and `SharedPlate` then carries the original's state over to the
 * copy after each frame. Data flows one way, so the owner of a plate writes to the original alone.
 * `FirstHalf` uses the same layout step for a box without a copy.
 */
#include "content/screens/shared_plates.h"

#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {
namespace {

/// As the bar between the views: a scene without cameras, such as the loading screen, has no halves.
bool HasHalves() {
    const SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance();
    // The cameras are touched only once `IsScreenSplit()` holds, so a single screen never
    // dereferences them.
    return IsScreenSplit() && cameras->GetPlayerCamera(1) && cameras->GetPlayerCamera(2);
}

/// Across the half: its middle, or its edge at the bar, `side` -1 being the left half's.
void PlaceAcross(UiRect& plate, bool besideTheBar, float side) {
    // At the bar, `side` -1 gives (1 + 1) / 2 = 1, the right edge of the left half, and an offset
    // of -28; `side` 1 gives 0 and +28.
    const float across = besideTheBar ? (1 - side) / 2 : 0.5f;
    plate.anchorMin.x = plate.anchorMax.x = plate.pivot.x = across;
    plate.offset.x = besideTheBar ? side * SharedPlate::kBarInset : 0;
}

/// Over the whole screen, or player 1's half while it is split; whether it is.
bool LayOutFirstHalf(SceneObject& half, const SplitLayout& split) {
    const bool isSplit = HasHalves();
    UiRect& box = theme::Node(half).Span({0, 0}, {isSplit ? 0.5f : 1, 1}).Rectangle();
    // The margins are set back to 0 as well, or a box would stay shifted after the split ends.
    box.margin.top = isSplit ? split.drop : 0;
    box.margin.bottom = isSplit ? split.rise : 0;
    return isSplit;
}

}  // namespace

void FirstHalf::OnAfterFrame() {
    LayOutFirstHalf(Object(), split);
}

theme::Node AddFirstHalf(theme::Node screen, SplitLayout split) {
    const theme::Node half = screen.Box("FirstHalf").Span({0, 0}, {1, 1});
    half.Object().Add<FirstHalf>().split = split;
    return half;
}

void SharedPlate::OnAfterFrame() {
    if (!original || !copy) return;
    const bool isSplit = HasHalves();
    // `LayOutFirstHalf` must stay on the left of `&&`: it does the layout as it answers, and the
    // other order would skip it for plates that stay mid-half.
    if (originalHalf)
        PlaceAcross(*original->Get<UiRect>(), LayOutFirstHalf(*originalHalf, split) && split.keepsToTheBar, -1);
    copy->SetActive(isSplit && original->IsActive());
    copy->SetLocalScale(original->LocalScale());
    const auto* fade = original->Get<FadeGroup>();
    if (auto* copyFade = copy->Get<FadeGroup>()) copyFade->alpha = fade ? fade->alpha : 1;
    // Labels are paired by position, which works because one builder made both plates. Inactive
    // ones are included, or a hidden label would shift the pairs after it.
    const std::vector<Label*> from = original->GetAllBelow<Label>(Inactive::Include);
    const std::vector<Label*> to = copy->GetAllBelow<Label>(Inactive::Include);
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        to[i]->text = from[i]->text;
        to[i]->color = from[i]->color;
    }
}

PlateAndText AddSharedPlate(theme::Node screen, const std::function<PlateAndText(theme::Node half)>& addPlate,
                            SplitLayout split) {
    const theme::Node half = screen.Box("FirstHalf").Span({0, 0}, {1, 1});
    const PlateAndText original = addPlate(half);
    const theme::Node secondHalf = screen.Box("SecondHalf").Span({0.5f, 0}, {1, 1});
    secondHalf.Rectangle().margin.top = split.drop;
    secondHalf.Rectangle().margin.bottom = split.rise;
    // The builder runs a second time, so it must not count on being called once.
    const theme::Node copy = addPlate(secondHalf).plate.Hidden();
    PlaceAcross(copy.Rectangle(), split.keepsToTheBar, 1);
    copy.Object().Add<FadeGroup>();

    auto& shared = screen.Object().Add<SharedPlate>();
    shared.original = original.plate;
    shared.copy = copy;
    shared.originalHalf = half;
    shared.split = split;
    return original;
}

}  // namespace gravlin
