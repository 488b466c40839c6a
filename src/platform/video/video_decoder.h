#pragma once

#include <cstdint>

namespace gravlin {

/// The picture track of an MP4 file. The only implementation lives in a module of its own, because FFmpeg would cost
/// every process, the dedicated server included, over a hundred libraries.
class VideoDecoder {
public:
    struct Format {
        int width = 0;  ///< pixels, as decoded: a large video is scaled down
        int height = 0;
        double frameSeconds = 0;
    };

    virtual ~VideoDecoder() = default;

    virtual Format GetFormat() const = 0;
    /// Writes the next frame, top row first; the first follows the last. False when no frame can be had.
    virtual bool DecodeFrame(uint8_t* rgba) = 0;
};

}  // namespace gravlin

/// The module's entry. The caller owns the decoder; null when the file is not a playable MP4.
extern "C" gravlin::VideoDecoder* GravlinOpenMp4(const char* path);
