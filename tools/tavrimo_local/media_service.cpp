/*
 * Serves media files and house ads. Made builds the handler for each kind of file: it looks in the
 * folder, has the studio create what is missing, and replies with the content. The ad routes pick
 * an ad from the fixed list and point to its creative and sponsor page, whose URLs lead back to
 * routes registered here.
 */
#include "tavrimo_local/media_service.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/os/child_process.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "platform_client/ads/ad_records.h"
#include "tavrimo_local/house_ads.h"

namespace gravlin::TavrimoLocal {
namespace {

/// An id becomes part of a file name.
const std::string kId = "([A-Za-z0-9_-]{1,64})";

// The file is kept as folder/kind/id without an extension, so /static/avatars/ana.png is read from
// avatar/ana. A file that exists is served as it is; to have it made anew, delete it. The handler
// stores only the pointer `kind`, so pass a string literal.
WebServer::Handler Made(const std::filesystem::path& folder, const char* kind, const char* contentType) {
    return [=](const Request& request) -> Reply {
        const std::string& id = request.captures[0];
        const std::filesystem::path file = folder / kind / id;
        // The request waits until the studio has ended. Its exit status is not looked at: if it
        // made no file, the read below fails and the caller gets 404.
        if (!Files::Exists(file))
            ChildProcess({.arguments = {Paths::Program() / "tavrimo-studio", kind, id, file}}).Wait();
        Result<std::string> content = Files::Read(file);
        if (!content) throw Refusal{404, "NOT_FOUND", "There is no such file."};
        return {.contentType = contentType, .body = std::move(*content)};
    };
}

// The extension must agree with the routes in AddMediaService: tavrimo-live is a video and gets
// /static/ads/tavrimo-live.mp4, while utsi-tyres gets a .png.
TavrimoAds::TavrimoAdCandidate Offer(const HouseAd& ad, const std::string& origin) {
    return {.ad_id = ad.id,
            .format = ad.isVideo ? "video" : "banner",
            .creative_url = fmt::format("{}/static/ads/{}.{}", origin, ad.id, ad.isVideo ? "mp4" : "png"),
            .click_url = fmt::format("{}/sponsors/{}", origin, ad.id)};
}

const HouseAd& AdNamed(const std::string& id) {
    if (const HouseAd* ad = FindHouseAd(id)) return *ad;
    throw Refusal{404, "AD_NOT_FOUND", "There is no such ad."};
}

// The colours are padded to six digits: 0x0B3C8C has to become #0b3c8c, as plain hex would drop
// the leading zero. Brand and slogan go in as they stand, so they must be valid HTML text.
Reply SponsorPage(const Request& request) {
    const HouseAd& ad = AdNamed(request.captures[0]);
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format("<!doctype html><title>{0}</title><body style='margin:30vh 0;text-align:center;"
                                "font:italic 3vw Inter,sans-serif;background:#{2:06x};color:#{3:06x}'><h1>{0}</h1>{1}",
                                ad.brand, ad.slogan, ad.ground, ad.ink)};
}

}  // namespace

void AddMediaService(WebServer& server, const std::filesystem::path& folder) {
    // Both sound routes use the kind "track", so one id gives the same file through either.
    server.GetConcurrently("/api/sounds/stream/" + kId, Made(folder, "track", "audio/mpeg"));
    server.GetConcurrently("/api/v1/sounds/" + kId + "/resolve", Made(folder, "track", "audio/mpeg"));
    server.GetConcurrently("/static/audio/intros/" + kId + "\\.mp3", Made(folder, "intro", "audio/mpeg"));
    server.GetConcurrently("/static/avatars/" + kId + "\\.png", Made(folder, "avatar", "image/png"));
    server.GetConcurrently("/static/ads/" + kId + "\\.png", Made(folder, "poster", "image/png"));
    server.GetConcurrently("/static/ads/" + kId + "\\.mp4", Made(folder, "video", "video/mp4"));
}

void AddAdService(WebServer& server, const std::string& publisherId) {
    // Copies the id, since the handlers that hold this check live on after the function returns.
    const auto checkPublisher = [publisherId](const std::string& given) {
        if (given != publisherId) throw Refusal{403, "UNKNOWN_PUBLISHER", "Unknown publisher id."};
    };
    // One counter serves all callers: requests 0 to 5 get the six ads in list order and request 6
    // starts over. A refused publisher uses up no turn. The counter is a plain number, so this
    // handler must not run on two threads at once.
    server.Get("/api/v1/ads/serve", [checkPublisher, served = size_t{0}](const Request& request) mutable {
        checkPublisher(request.Field("publisher_id"));
        return Reply::Json(Offer(kHouseAds[served++ % kHouseAds.size()], request.Origin()));
    });
    // Leaves a line in the log and keeps no total. An unknown ad gives 404 and is not logged.
    server.Post("/api/v1/ads/impression", [checkPublisher](const Request& request) {
        const auto impression = BodyOf<TavrimoAds::TavrimoAdImpression>(request);
        checkPublisher(impression.publisher_id);
        Log::Info("[TavrimoLocal] Impression of {}.", AdNamed(impression.creative_id).id);
        return Reply{};
    });
    server.Get("/sponsors/" + kId, SponsorPage);
}

}  // namespace gravlin::TavrimoLocal
