#pragma once

#include <memory>
#include <unordered_map>

#include "platform/ui/geometry.h"
#include "platform/ui/text/font.h"

namespace gravlin {

class Texture;

/// The glyphs in use, each rasterised at the size at which it is shown, packed into one texture.
class GlyphAtlas {
public:
    static constexpr float kLargestSize = 400;  ///< pixels; larger text is stretched
    static constexpr int kPenShifts = 4;        ///< positions within a pixel that small glyphs come in

    struct Entry {
        Area box;  ///< pixels from the pen
        Area uv;
    };

    /// The entry lies on `Page()` as it is after the call.
    Entry Find(Glyph glyph, float sizePixels, int penShift);
    const std::shared_ptr<Texture>& Page() const { return page; }

private:
    Entry Pack(const GlyphBitmap& bitmap);
    bool MakeRoom(int width, int height);
    /// A full page is dropped whole; what has already been painted from it keeps it alive.
    void StartPage();

    std::shared_ptr<Texture> page;
    std::unordered_map<std::uint64_t, Entry> entries;
    int side = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace gravlin
