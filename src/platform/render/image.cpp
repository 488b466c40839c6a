/*
 * Reads PNG or JPEG bytes into four-channel pixels with stb_image, and writes pixels as a PNG
 * whose data zlib packs. Encoding is a chain: the rows are filtered, the filtered bytes become one
 * deflate stream, and that stream goes out as a single chunk between a header and an end chunk.
 * Decoding refuses bad input with a Failure before it allocates the picture.
 */
#include "platform/render/image.h"

#include <stb_image.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>

namespace gravlin {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// Most significant byte first, as PNG stores its numbers, whatever the byte order of the machine.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, data.size());
    // Taken after the length is written, because a chunk's CRC covers its type and data but not
    // its length.
    const size_t start = png.size();
    png.append(type).append(data);
    AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start));
}

/// Each row as its difference from the row above, which is what makes a rendered picture compress.
std::vector<Bytef> FilterRows(const Image& image, int channels) {
    constexpr Bytef kUpFilter = 2;
    // One byte more than the pixels in each row, for the filter's number: a 2 by 2 RGB picture
    // takes (2 * 3 + 1) * 2 = 14 bytes.
    std::vector<Bytef> rows((static_cast<size_t>(image.width) * channels + 1) * image.height);
    Bytef* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        *out++ = kUpFilter;
        for (int x = 0; x < image.width; ++x) {
            // The row above the first counts as zeros. Differences wrap at 256, which the reader
            // undoes by adding: 10 under 250 is stored as 16.
            const Color32 pixel = image.At(x, y), above = y > 0 ? image.At(x, y - 1) : Color32(0, 0, 0, 0);
            *out++ = pixel.r - above.r;
            *out++ = pixel.g - above.g;
            *out++ = pixel.b - above.b;
            if (channels == 4) *out++ = pixel.a - above.a;
        }
    }
    return rows;
}

/// Run-length matching only: clips encode 24 frames a second, and a full search gains little on filtered rows.
std::string Deflate(std::vector<Bytef> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_RLE) != Z_OK) throw std::bad_alloc();
    // The bound covers the worst case for this input, so a single call with Z_FINISH has room to
    // end the stream. The string is then cut to what was written.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = bytes.data();
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace

// Negative sides become 0. The pixel count uses the clamped members, not the parameters of the
// same names, and is widened before it is multiplied.
Image::Image(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

Result<Image> Image::Decode(std::string_view bytes) {
    // stb_image reads other formats too; checking the signature keeps them out.
    if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature))
        return Failure{"not a PNG or JPEG image"};
    if (bytes.size() > INT_MAX) return Failure{"the image is too large"};

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Only the header is read here, so an oversized picture is refused before memory is spent on
    // its pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return Failure{"the image is damaged"};
    if (width > kMaxDecodedSide || height > kMaxDecodedSide) return Failure{"the image is too large"};

    // Four channels are asked for whatever the file holds, so the buffer matches the pixel list
    // and can be copied whole.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!decoded) return Failure{"the image is damaged"};
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.pixels.size() * sizeof(Color32));
    return image;
}

std::string Image::EncodePng(bool withAlpha) const {
    constexpr char kBitDepth = 8, kRgb = 2, kRgba = 6;
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += {kBitDepth, withAlpha ? kRgba : kRgb, 0, 0, 0};

    std::string png(kPngSignature);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Deflate(FilterRows(*this, withAlpha ? 4 : 3)));
    AppendChunk(png, "IEND", {});
    return png;
}

void Image::FlipVertically() {
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays. The width
    // test keeps At from indexing an empty list.
    for (int y = 0; y < height / 2 && width > 0; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
    }
}

}  // namespace gravlin
