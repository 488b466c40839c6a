/*
 * Rasterises a glyph once for each size and pen shift and packs it in rows, called shelves, on a
 * texture page. Find answers from the cache or has Pack place a new bitmap, starting pages until
 * there is room. A new page empties the cache, so an entry found earlier belongs to the earlier
 * texture.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <utility>

#include "platform/render/texture.h"

namespace gravlin {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr float kSizesPerPixel = 4;

/// Light strokes on a dark ground look thinner than they are; this gives their edges back some weight.
std::uint8_t Embolden(int coverage) {
    // Changes the middle tones most and leaves 0 and 255 alone: 128 becomes 128 + 23 = 151.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 700);
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(Glyph glyph, float sizePixels, int penShift) {
    // Rounded to quarter pixels so that close sizes share an entry: 17.1 gives 68, which is
    // rasterised at 17.
    const int size = RoundToInt(std::min(sizePixels, kLargestSize) * kSizesPerPixel);
    // Size, shift, font and index each have their own bits; the shift must stay below 256 to keep
    // out of the size.
    const std::uint64_t key = std::uint64_t(size) << 32 | penShift << 24 | int(glyph.font) << 16 | glyph.index;
    if (const auto found = entries.find(key); found != entries.end()) return found->second;

    const Entry entry = Pack(Fonts::Rasterize(glyph, size / kSizesPerPixel, float(penShift) / kPenShifts));
    entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    // Glyphs without ink, such as a space, take no room, but Find still caches their empty entry.
    if (bitmap.coverage.empty()) return {};
    // A clear texel all round keeps the edges soft when the glyph is scaled or turned.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    while (!MakeRoom(width, height)) StartPage();

    Image& image = page->Edit();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.At(shelfX + 1 + x, shelfY + 1 + y).a = Embolden(bitmap.coverage[y * bitmap.width + x]);

    const Vec2 size(width, height);
    // One pixel further out for the clear texel, and y grows downwards: left 1 and top 12 give (0,
    // -13).
    const Vec2 corner(bitmap.left - 1, -bitmap.top - 1);
    const Vec2 texel(shelfX, shelfY);
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {{corner, corner + size}, {texel / float(side), (texel + size) / float(side)}};
}

bool GlyphAtlas::MakeRoom(int width, int height) {
    // Also true before the first page, when `side` is 0, so the first glyph with ink makes Pack
    // start one.
    if (shelfX + width > side) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    return width <= side && shelfY + height <= side;
}

void GlyphAtlas::StartPage() {
    // Sides run 512, 1024, 2048 and then stay at 2048.
    side = std::clamp(side * 2, kFirstSide, kLargestSide);
    page = MakeTexture(Image(side, side, kWhite.WithAlpha(0)), {.repeat = false, .mipmaps = false});
    entries.clear();
    shelfX = shelfY = shelfHeight = 0;
}

}  // namespace gravlin
