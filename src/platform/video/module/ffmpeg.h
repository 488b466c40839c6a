/*
 * Gives each FFmpeg type used here its own freeing call, picked by overload when the owning
 * pointer lets go.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

/// Owning handles for FFmpeg's objects.
namespace gravlin::ffmpeg {

struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVFormatContext* file) const {
        // Opening a file for reading sets iformat, and such a context must also close its input;
        // one without it is merely freed.
        file->iformat ? avformat_close_input(&file) : avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

}  // namespace gravlin::ffmpeg
