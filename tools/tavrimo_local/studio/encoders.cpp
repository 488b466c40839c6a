/*
 * Turns synthesised sound into MP3 and painted pictures into MP4, both returned as the bytes of a
 * finished file. Recording holds the encoder and the container and is driven in a fixed order:
 * construct, Add each frame, Finish once. The two Encode functions differ in how they set up the
 * codec and fill frames. A failed FFmpeg call that goes through Check ends the whole encoding with
 * an exception.
 */
#include <sys/mman.h>

#include <stdexcept>

#include "platform/os/file_descriptor.h"
#include "platform/storage/files.h"
#include "platform/video/module/ffmpeg.h"
#include "tavrimo_local/studio/studio.h"

namespace gravlin::TavrimoLocal {
namespace {

using ffmpeg::Owned;

constexpr int kMp3BitsPerChannel = 64'000;  ///< a second
constexpr int kMp3Effort = 7;               ///< 0 is the slowest, 9 the fastest
constexpr int kVideoQuantiser = 3;

void Check(int result) {
    if (result < 0) throw std::runtime_error("encoding failed with error " + std::to_string(result));
}

/// A file of one track, written to memory. It has to be a file because both containers seek back to their headers.
class Recording {
public:
    Recording(const char* container, AVCodecID codecId, const std::function<void(AVCodecContext&)>& configure) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* made = nullptr;
        Check(avformat_alloc_output_context2(&made, nullptr, container, nullptr));
        file.reset(made);
        codec.reset(avcodec_alloc_context3(avcodec_find_encoder(codecId)));
        // MP4 keeps the codec's setup data in its header instead of in the stream. The flag has to
        // be set before the codec is opened.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(*codec);
        Check(avcodec_open2(codec.get(), nullptr, nullptr));
        // The parameters are copied after opening, because opening fills in values such as that
        // setup data.
        Check(avcodec_parameters_from_context(avformat_new_stream(made, nullptr)->codecpar, codec.get()));
        Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(made, nullptr));
    }

    const AVCodecContext& Codec() const { return *codec; }

    // One frame may yield no packet or several, as encoders hold frames back, so the loop takes
    // packets until none is ready. A null frame tells the encoder to give up what it still holds.
    void Add(const AVFrame* frame) {
        Check(avcodec_send_frame(codec.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            // One tick of the codec's time base is one video frame. It is set before rescaling,
            // and gives the last picture a length on screen.
            if (packet->duration == 0) packet->duration = 1;
            // Writing the header may have changed the stream's time base, so times are converted
            // from the codec's.
            av_packet_rescale_ts(packet.get(), codec->time_base, file->streams[0]->time_base);
            Check(av_interleaved_write_frame(file.get(), packet.get()));
        }
    }

    std::string Finish() {
        // The order matters: flush the encoder, write the trailer, close so that buffered bytes
        // reach the memory file, and only then read it. The encoder takes no frames after this.
        Add(nullptr);
        Check(av_write_trailer(file.get()));
        Check(avio_closep(&file->pb));
        return *Files::Read(path);
    }

private:
    // Declared before the path, which is made from its descriptor, and so also destroyed after the
    // container that writes to it.
    FileDescriptor memory{memfd_create("recording", 0)};
    std::string path = "/proc/self/fd/" + std::to_string(memory.Get());
    Owned<AVFormatContext> file;
    Owned<AVCodecContext> codec;
};

Owned<AVFrame> ToVideoFrame(const Image& image) {
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = image.width;
    frame->height = image.height;
    Check(av_frame_get_buffer(frame.get(), 0));
    const Owned<SwsContext> converter(sws_getContext(image.width, image.height, AV_PIX_FMT_RGBA, image.width,
                                                     image.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                                     nullptr));
    // RGBA is packed into one plane, so the other three pointers stay null. A 640-pixel row is
    // 2560 bytes.
    const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(image.pixels.data())};
    const int strides[4] = {image.width * 4};
    Check(sws_scale(converter.get(), planes, strides, 0, image.height, frame->data, frame->linesize));
    return frame;
}

}  // namespace

std::string EncodeMp3(const synth::Channels& sound) {
    const int channels = static_cast<int>(sound.size());
    Recording recording("mp3", AV_CODEC_ID_MP3, [&](AVCodecContext& codec) {
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = synth::kSampleRate;
        codec.time_base = {1, synth::kSampleRate};
        // Stereo gets 2 * 64,000 = 128,000 bits a second.
        codec.bit_rate = kMp3BitsPerChannel * channels;
        codec.compression_level = kMp3Effort;
        av_channel_layout_default(&codec.ch_layout, channels);
    });
    // Needs at least one channel, and the others no shorter than the first.
    const int length = static_cast<int>(sound.front().size());
    for (int start = 0; start < length; start += recording.Codec().frame_size) {
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->ch_layout = recording.Codec().ch_layout;
        // The last frame may be short: 3000 samples in frames of 1152 give 1152, 1152 and 696.
        frame->nb_samples = std::min(recording.Codec().frame_size, length - start);
        frame->pts = start;
        Check(av_frame_get_buffer(frame.get(), 0));
        for (int channel = 0; channel < channels; ++channel)
            std::copy_n(&sound[channel][start], frame->nb_samples, reinterpret_cast<float*>(frame->data[channel]));
        recording.Add(frame.get());
    }
    return recording.Finish();
}

std::string EncodeMp4(int frameCount, int framesPerSecond, const std::function<Image(float)>& paint) {
    // Painted only to learn the size, which all later frames must share.
    const Image first = paint(0);
    Recording recording("mp4", AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.width = first.width;
        codec.height = first.height;
        codec.time_base = {1, framesPerSecond};
        // Equal limits pin the quantiser, so the quality stays constant and the file size varies.
        codec.qmin = codec.qmax = kVideoQuantiser;
    });
    for (int index = 0; index < frameCount; ++index) {
        // The phase stops short of 1: 45 frames run from 0 to 44/45, so a loop does not show its
        // first picture twice.
        const Owned<AVFrame> frame = ToVideoFrame(paint(static_cast<float>(index) / static_cast<float>(frameCount)));
        frame->pts = index;
        recording.Add(frame.get());
    }
    return recording.Finish();
}

}  // namespace gravlin::TavrimoLocal
