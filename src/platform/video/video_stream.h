#pragma once

#include <filesystem>
#include <future>

#include "platform/render/texture.h"

namespace gravlin {

class VideoDecoder;

/// An MP4 file looping silently onto a texture, on game time. Loading and decoding happen on another thread.
class VideoStream {
public:
    /// Everything that shows one file shares one stream, and so one decoder and one upload.
    static std::shared_ptr<VideoStream> Open(const std::filesystem::path& file);

    explicit VideoStream(std::filesystem::path file);
    ~VideoStream();

    /// Shows the next frame if it is due and decoded. May be called any number of times a frame.
    void Advance();

    /// None before the first frame.
    const std::shared_ptr<Texture>& Output() const { return texture; }

private:
    std::future<std::optional<Image>> DecodeAhead();

    std::filesystem::path file;
    std::shared_ptr<Texture> texture;
    double nextFrameTime = 0;               ///< game time, s
    std::unique_ptr<VideoDecoder> decoder;  ///< belongs to the other thread until `nextFrame` is ready
    std::future<std::optional<Image>> nextFrame;
};

}  // namespace gravlin
