#pragma once

#include "platform/render/image.h"

namespace gravlin {

/// Tiles. Red is the clouds' density, green how much light gets through.
Image PaintClouds();
/// Red and green are the slope of a smoke puff's billows, blue its density.
Image PaintPuff();

}  // namespace gravlin
