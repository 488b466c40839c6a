#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace gravlin {

class Canvas;
class UiRect;

/// Places every active rectangle of a canvas and appends them to `backToFront`.
void LayOutCanvas(Canvas& canvas, Vec2 screenSize, std::vector<UiRect*>& backToFront);

}  // namespace gravlin
