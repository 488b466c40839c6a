/*
 * Plays a video one frame ahead: while a frame is on the texture, a background task decodes the
 * next. Advance waits until that frame is ready and due, moves it into the texture and starts
 * another task. The first task opens the decoder, and Advance touches it only between tasks, so it
 * needs no lock.
 */
#include "platform/video/video_stream.h"

#include <map>

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/os/shared_library.h"
#include "platform/scene/background_work.h"
#include "platform/scene/time.h"
#include "platform/video/video_decoder.h"

namespace gravlin {
namespace {

struct OpenStreams : std::map<std::filesystem::path, std::weak_ptr<VideoStream>> {};

std::unique_ptr<VideoDecoder> OpenDecoder(const std::filesystem::path& file) {
    auto* open =
        SharedLibrary(Paths::Program() / "libgravlin_video.so").Find<decltype(GravlinOpenMp4)>("GravlinOpenMp4");
    return std::unique_ptr<VideoDecoder>(open ? open(file.c_str()) : nullptr);
}

}  // namespace

std::shared_ptr<VideoStream> VideoStream::Open(const std::filesystem::path& file) {
    OpenStreams& streams = Global<OpenStreams>();
    // The map holds weak pointers, so a stream ends with its last user and leaves an expired entry
    // behind.
    std::erase_if(streams, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<VideoStream> stream = streams[file].lock();
    if (!stream) streams[file] = stream = std::make_shared<VideoStream>(file);
    return stream;
}

// nextFrame is declared last, so the task finds the other members ready. It is also destroyed
// first, and its future waits for the task that still uses them.
VideoStream::VideoStream(std::filesystem::path file) : file(std::move(file)), nextFrame(DecodeAhead()) {}

VideoStream::~VideoStream() = default;

void VideoStream::Advance() {
    if (!nextFrame.valid() || Time::Now() < nextFrameTime || !IsReady(nextFrame)) return;
    // get leaves the future invalid. After a failure no new task starts, so the stream stops for
    // good and warns once.
    std::optional<Image> frame = nextFrame.get();
    if (!frame) return Log::Warning("[Video] Cannot play {}.", file.filename().string());
    if (!texture) texture = MakeTexture({}, {.repeat = false});
    texture->Edit() = std::move(*frame);
    // After a stall the video carries on from where it was instead of racing to catch up.
    nextFrameTime = std::max(nextFrameTime + decoder->GetFormat().frameSeconds, Time::Now());
    // Comes last, because the decoder belongs to the task from here on.
    nextFrame = DecodeAhead();
}

std::future<std::optional<Image>> VideoStream::DecodeAhead() {
    return std::async(std::launch::async, [this]() -> std::optional<Image> {
        if (!decoder) decoder = OpenDecoder(file);
        if (!decoder) return std::nullopt;
        Image frame(decoder->GetFormat().width, decoder->GetFormat().height);
        if (!decoder->DecodeFrame(reinterpret_cast<uint8_t*>(frame.pixels.data()))) return std::nullopt;
        return frame;
    });
}

}  // namespace gravlin
