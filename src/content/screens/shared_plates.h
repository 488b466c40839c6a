#pragma once

#include <functional>

#include "game_state/theme/theme.h"

namespace gravlin {

/// Where the plates of a `SharedPlate` go in a split screen.
struct SplitLayout {
    float drop = 0;              ///< canvas units lower than on one screen, to clear what each half shows at its top
    float rise = 0;              ///< canvas units higher than on one screen, to clear what each half shows at its foot
    bool keepsToTheBar = false;  ///< beside the bar between the views, `kBarInset` from it, rather than mid-half
};

/// Split screen gives each half its own copy of a plate that both players read, so that the bar between the views
/// cuts through no box. The copy shows as the original does (shown, faded, scaled) while the screen is split, and its
/// texts say what the original's say, in their colours. With `originalHalf`, the box that holds the original covers
/// the left half while the screen is split and the whole screen otherwise, laid out as `split` says.
class SharedPlate : public Component {
public:
    static constexpr float kBarInset = 28;  ///< canvas units

    Ref<SceneObject> original;
    Ref<SceneObject> copy;
    Ref<SceneObject> originalHalf;
    SplitLayout split;

private:
    void OnAfterFrame() override;
};

/// A box of player 1's alone, such as a race's: over the whole screen, or player 1's half while it is split, laid out
/// as `split` says, as the box that holds a shared plate's original is.
class FirstHalf : public Component {
public:
    SplitLayout split;

private:
    void OnAfterFrame() override;
};

/// Adds a `FirstHalf` box to `screen`.
theme::Node AddFirstHalf(theme::Node screen, SplitLayout split = {});

/// A plate and the text on it.
struct PlateAndText {
    theme::Node plate;
    theme::Node text;
};

/// Builds a plate with `addPlate` in a box over the whole screen, or its left half while it is split, and a copy in
/// the right half. Returns the first.
PlateAndText AddSharedPlate(theme::Node screen, const std::function<PlateAndText(theme::Node half)>& addPlate,
                            SplitLayout split = {});

}  // namespace gravlin
