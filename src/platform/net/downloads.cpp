/*
 * Fetches a picture or a sound track without holding up the frame: the answer is awaited from the
 * network thread, a failed transfer returns its error before any decoding starts, and the body is
 * then decoded on a thread of its own.
 */
#include "platform/net/downloads.h"

#include "platform/audio/mp3.h"
#include "platform/net/http.h"
#include "platform/scene/background_work.h"

namespace gravlin::Http {
namespace {

constexpr size_t kMaxImageBytes = 8 << 20;
constexpr size_t kMaxMp3Bytes = 24 << 20;

}  // namespace

RoutineOf<Result<Image>> DownloadImage(std::string url) {
    const HttpResponse response = co_await Send(HttpRequest::Download(url, kMaxImageBytes));
    if (!response.Succeeded()) co_return Failure{response.error};
    // The lambda refers to the body in this coroutine's frame, so the frame has to last until the
    // decoding ends.
    auto decoding = std::async(std::launch::async, [&] { return Image::Decode(response.body); });
    co_return co_await ResultOf(std::move(decoding));
}

RoutineOf<Result<std::shared_ptr<const AudioClip>>> DownloadMp3(std::string url, std::string clipName) {
    const HttpResponse response = co_await Send(HttpRequest::Download(url, kMaxMp3Bytes));
    if (!response.Succeeded()) co_return Failure{response.error};
    auto decoding = std::async(std::launch::async, [&] { return DecodeMp3(response.body, clipName); });
    const std::shared_ptr<const AudioClip> clip = co_await ResultOf(std::move(decoding));
    if (!clip) co_return Failure{"The answer is not MPEG audio"};
    co_return clip;
}

}  // namespace gravlin::Http
