/*
 * Paints the star pictures from a text glyph when the resources hold none under their path.
 */
#include "game_state/theme/look.h"

#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/text/text_image.h"

namespace gravlin::theme {
namespace {

std::shared_ptr<Texture> Star(std::string_view path, Color color) {
    // The path alone identifies the picture, so each colour needs a path of its own.
    return Resources::LoadOrMake<Texture>(path, [color] {
        constexpr int kSide = 192;
        // The clear pixels carry the star's colour, so smoothed edges do not darken.
        Image image(kSide, kSide, color.WithAlpha(0));
        const TextStyle style{.font = Font::Black, .size = kSide, .overflow = Overflow::Spill};
        PaintText(image, "★", {{0, 0}, Vec2{kSide}}, style, color);
        return MakeTexture(std::move(image), {.repeat = false});
    });
}

}  // namespace

std::shared_ptr<Texture> StarFilled() {
    return Star("Theme/StarFilled", kGold);
}

std::shared_ptr<Texture> StarEmpty() {
    return Star("Theme/StarEmpty", kWhite.WithAlpha(0.18f));
}

}  // namespace gravlin::theme
