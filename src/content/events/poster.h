#pragma once

#include "platform/render/image.h"

namespace gravlin {

struct QuilmarEventFlyer;

struct PosterDesign {
    enum class Skyline { Hills, Town, Stands };

    Color horizon;
    Color sky;
    Color car;
    Skyline skyline = Skyline::Hills;
};

/// A screen-printed street poster, three wide by four high: the event's name over a car in its own smoke.
Image PaintPoster(const QuilmarEventFlyer& flyer, const PosterDesign& design);

}  // namespace gravlin
