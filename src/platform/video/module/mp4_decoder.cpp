/*
 * Decodes the video track of an MP4 file into RGBA frames, over and over. Open comes first: it
 * opens the container, picks the track, opens the codec and settles the output format. DecodeFrame
 * then feeds packets to the codec until a frame comes out, rewinds at the end and scales the frame
 * into the caller's buffer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/video/module/ffmpeg.h"
#include "platform/video/video_decoder.h"

namespace gravlin {
namespace {

using ffmpeg::Owned;

constexpr int kMaxSourcePixels = 1920 * 1088;
constexpr int kMaxDecodedSide = 768;
constexpr int kWidthStep = 16;  ///< the scaler writes whole vectors, past the end of a row of any other width
constexpr double kShortestFrameSeconds = 1.0 / 60;
constexpr double kLongestFrameSeconds = 1;

class Mp4Decoder final : public VideoDecoder {
public:
    bool Open(const std::string& path) {
        // Naming the container keeps a downloaded file from posing as a playlist that reads other files or addresses.
        AVFormatContext* opened = nullptr;
        if (avformat_open_input(&opened, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0)
            return false;
        // From here on the handle frees the context on every early return. A failed
        // avformat_open_input has already freed its own.
        file.reset(opened);
        if (!ReadStreamInfo()) return false;

        const AVCodec* decoder = nullptr;
        track = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (track < 0) return false;
        codec.reset(avcodec_alloc_context3(decoder));
        // The codec refuses larger pictures. The limit is on the product of the sides, so an
        // upright 1088 by 1920 passes too.
        codec->max_pixels = kMaxSourcePixels;
        const AVStream& stream = *file->streams[track];
        return avcodec_parameters_to_context(codec.get(), stream.codecpar) >= 0 &&
               avcodec_open2(codec.get(), decoder, nullptr) >= 0 && ChooseFormat(stream);
    }

    Format GetFormat() const override { return format; }

    bool DecodeFrame(uint8_t* rgba) override {
        // The first receive fails at the end of the track, and a rewind gives the first frame
        // again. It is tried once a call, so a file without a decodable frame cannot loop here
        // forever.
        if (!ReceiveFrame() && !(Rewind() && ReceiveFrame())) return false;
        // The call either returns the old context or frees it and makes another, so ownership is
        // given up before and taken back after.
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), format.width, format.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        uint8_t* const planes[4] = {rgba};
        // Rows follow each other without a gap, so the buffer must hold width * height * 4 bytes.
        const int strides[4] = {format.width * 4};
        return scaler && sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) > 0;
    }

private:
    /// An MPEG-4 track may leave its size to its first frames, which this decodes, as large as a real one may be.
    bool ReadStreamInfo() {
        std::vector<AVDictionary*> options(file->nb_streams, nullptr);
        for (AVDictionary*& streamOptions : options) av_dict_set_int(&streamOptions, "max_pixels", kMaxSourcePixels, 0);
        const bool read = avformat_find_stream_info(file.get(), options.data()) >= 0;
        // FFmpeg leaves the dictionaries to the caller, holding the options it did not use,
        // whether or not the call succeeded.
        for (AVDictionary*& streamOptions : options) av_dict_free(&streamOptions);
        return read;
    }

    bool ChooseFormat(const AVStream& stream) {
        if (codec->width <= 0 || codec->height <= 0 || stream.avg_frame_rate.num <= 0) return false;
        const double scale = std::min(1.0, double{kMaxDecodedSide} / std::max(codec->width, codec->height));
        // A 1536 by 864 video is halved to 768 by 432. One of 500 by 300 keeps its height, but its
        // width drops to 496, the next multiple of 16.
        format.width = std::max(1, static_cast<int>(codec->width * scale) / kWidthStep) * kWidthStep;
        format.height = std::max(1, static_cast<int>(codec->height * scale));
        format.frameSeconds =
            std::clamp(1 / av_q2d(stream.avg_frame_rate), kShortestFrameSeconds, kLongestFrameSeconds);
        return true;
    }

    bool ReceiveFrame() {
        int result = 0;
        // EAGAIN means that the codec needs more input. At the end of the file a null packet makes
        // it hand out the frames it still holds, after which the end-of-file result stops the
        // loop.
        while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) {
            const bool atEnd = av_read_frame(file.get(), packet.get()) < 0;
            // A damaged packet costs its own frame only.
            if (atEnd || packet->stream_index == track)
                avcodec_send_packet(codec.get(), atEnd ? nullptr : packet.get());
            av_packet_unref(packet.get());
        }
        return result == 0;
    }

    bool Rewind() {
        // A drained codec accepts no packets until it is flushed, so without this the video would
        // play once.
        avcodec_flush_buffers(codec.get());
        return av_seek_frame(file.get(), track, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

    Owned<AVFormatContext> file;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> scaler;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    int track = -1;
    Format format;
};

}  // namespace
}  // namespace gravlin

gravlin::VideoDecoder* GravlinOpenMp4(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<gravlin::Mp4Decoder>();
    return decoder->Open(path) ? decoder.release() : nullptr;
}
