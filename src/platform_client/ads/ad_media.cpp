/*
 * Fetches an ad's picture or video and keeps it in a cache folder. DownloadOrLoadAdContent derives
 * the file name from the ad's id and kind, then waits for ObtainImage or ObtainVideo, which try
 * the cached file first. A picture ends up as a texture, a video as a path to its file.
 */
#include "platform_client/ads/ad_media.h"

#include "platform/core/text.h"
#include "platform/net/downloads.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/background_work.h"
#include "platform/storage/files.h"

namespace gravlin::TavrimoAds {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kCacheLifetime(3);
constexpr size_t kMaxVideoBytes = 32 << 20;

// Replaces slashes and dots too, so an id cannot lead out of the folder: ../x becomes ___x.
std::string SafeFileName(std::string id) {
    std::ranges::replace_if(
        id, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return id;
}

Result<Image> ReadImage(const fs::path& file) {
    const Result<std::string> bytes = Files::Read(file);
    return bytes ? Image::Decode(*bytes) : Failure{bytes.Error()};
}

/// A cached file that does not decode is downloaded again.
RoutineOf<Result<Image>> ObtainImage(std::string url, fs::path file) {
    auto reading = std::async(std::launch::async, ReadImage, file);
    Result<Image> image = co_await ResultOf(std::move(reading));
    if (image) co_return image;

    image = co_await Http::DownloadImage(url);
    if (!image) co_return image;
    // The ad can be shown even where it cannot be kept.
    auto keeping = std::async(std::launch::async, [&] { return Files::Write(file, image->EncodePng(true)); });
    // The task refers to this coroutine's file and image, so it must finish before they go, even
    // though its result is ignored.
    std::ignore = co_await ResultOf(std::move(keeping));
    co_return image;
}

RoutineOf<Status> ObtainVideo(std::string url, fs::path file) {
    if (Files::Exists(file)) co_return Status();
    const HttpResponse response = co_await Http::Send(HttpRequest::Download(url, kMaxVideoBytes));
    if (!response.Succeeded()) co_return Failure{response.error};
    // Unlike with a picture, a failed write fails the ad, because a video is reached through its
    // file.
    co_return Files::Write(file, response.body);
}

}  // namespace

void CleanOldCache(const fs::path& folder) {
    std::error_code ignored;  // a folder that cannot be used shows when a creative is written
    fs::create_directories(folder, ignored);
    // Age counts from the last write, so showing an ad does not prolong its stay.
    const auto cutOff = fs::file_time_type::clock::now() - kCacheLifetime;
    // With the error code, a folder that cannot be read gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && entry.last_write_time(ignored) < cutOff) fs::remove(entry, ignored);
}

RoutineOf<Result<AdData>> DownloadOrLoadAdContent(TavrimoAdCandidate candidate, fs::path folder) {
    AdData ad{.Candidate = candidate};
    // An address ending in .mp4 makes it a video whatever the format says.
    ad.IsVideo = EqualsIgnoreCase(candidate.format, "video") || candidate.creative_url.ends_with(".mp4");
    ad.LocalFilePath = folder / ("ad_" + SafeFileName(candidate.ad_id) + (ad.IsVideo ? ".mp4" : ".png"));
    if (ad.IsVideo) {
        const Status video = co_await ObtainVideo(candidate.creative_url, ad.LocalFilePath);
        if (!video) co_return Failure{video.Error()};
    } else {
        Result<Image> image = co_await ObtainImage(candidate.creative_url, ad.LocalFilePath);
        if (!image) co_return Failure{image.Error()};
        ad.Texture = MakeTexture(std::move(*image), {.repeat = false});
    }
    co_return ad;
}

}  // namespace gravlin::TavrimoAds
