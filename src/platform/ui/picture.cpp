/*
 * Paints a rectangle as a plain shape without a texture, as nine stretched cells with a slice
 * border, and otherwise as one textured area fitted to the bounds; the sliced way uses neither
 * `fit` nor `fillAmount`.
 */
#include "platform/ui/picture.h"

#include "platform/render/texture.h"
#include "platform/ui/drawing/painter.h"

namespace gravlin {
namespace {

constexpr Area kWholeTexture{{0, 0}, {1, 1}};

/// One of the nine cells into which a border cuts an area.
Area Slice(const Area& area, Vec2 border, int column, int row) {
    const std::array cuts{area.min, area.min + border, area.max - border, area.max};
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

Area LeftPart(const Area& area, float part) {
    return {area.min, area.At({Clamp01(part), 1})};
}

}  // namespace

void Picture::Paint(Painter& painter, const Area& bounds) {
    if (!texture) return painter.Fill(LeftPart(bounds, fillAmount), *this);

    const Vec2 texels(texture->Width(), texture->Height());
    if (sliceBorder > 0) {
        // At most half the bounds, so opposite borders meet but never cross: 20 units of width
        // with a border of 16 give 10 a side and an empty middle column.
        const Vec2 border = glm::min(Vec2{sliceBorder}, bounds.Size() / 2.f);
        for (int cell = 0; cell < 9; ++cell)
            painter.Fill(Slice(bounds, border, cell % 3, cell / 3), {.color = color}, texture,
                         Slice(kWholeTexture, sliceBorder / texels, cell % 3, cell / 3));
        return;
    }

    // For 200x100 bounds and a 100x100 texture this is (2, 1): Contain shrinks the shape to
    // 100x100, Cover cuts the uv to (1, 0.5).
    const Vec2 stretch = bounds.Size() / texels;
    Area shown = bounds;
    Area uv = kWholeTexture;
    if (fit == Fit::Contain) shown = Area::Around(bounds.Center(), texels * std::min(stretch.x, stretch.y));
    if (fit == Fit::Cover) uv = Area::Around(Anchor::Center, stretch / std::max(stretch.x, stretch.y));
    painter.Fill(LeftPart(shown, fillAmount), *this, texture, LeftPart(uv, fillAmount));
}

}  // namespace gravlin
