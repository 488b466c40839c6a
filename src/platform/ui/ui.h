#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"

namespace gravlin {

class OverlayList;
class SceneObject;
class UiRect;

/// The interface as a whole. It lays itself out only to be drawn or pointed at, and needs no graphics for the latter.
namespace Ui {

/// Hands this frame's input to the widgets. The engine calls it before any frame handler.
void Update();
void Paint(OverlayList& overlay);

/// Places everything that shows, back to front. The list is good until the scene changes.
std::span<UiRect* const> UpdateLayout();
/// The front object that stops a pointer at that pixel, if any.
SceneObject* Pick(Vec2 screenPosition);

}  // namespace Ui
}  // namespace gravlin
