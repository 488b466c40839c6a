#include "platform_client/ads/tavrimo_ad_manager.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/os/browser.h"
#include "platform/os/paths.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "platform/video/video_player.h"
#include "platform_client/deployment_settings.h"

namespace gravlin::TavrimoAds {
namespace {

constexpr float kImpressionDelaySeconds = 1;

/// The surface holds on to its texture, so it keeps its picture when the ad leaves the pool.
void ApplyAdToTarget(SceneObject& target, const AdData& ad) {
    if (ad.IsVideo) return target.GetOrAdd<VideoPlayer>().Play(ad.LocalFilePath);
    if (VideoPlayer* player = target.Get<VideoPlayer>()) player->Destroy();
    ShowOnSurface(target, ad.Texture);
}

}  // namespace

TavrimoAdManager::TavrimoAdManager()
    : publisherId(DeploymentSettings::Current().publisherId), apiUrl(DeploymentSettings::Current().adServerBaseUrl) {}

void TavrimoAdManager::OnCreate() {
    if (!ClaimInstance()) return;
    cacheDirectory = Paths::Data() / "TavrimoCache";
    CleanOldCache(cacheDirectory);
}

void TavrimoAdManager::OnStart() {
    dice.Seed(Random(Random::Shared()).NextBits());
    StartRoutine(AdSystemRoutine());
}

Routine TavrimoAdManager::AdSystemRoutine() {
    for (int fetched = 0; fetched < adPoolSize; ++fetched) co_await FetchAndCacheAd();
    while (true) {
        SwapAdsOnAllTargets();
        co_await Seconds(swapInterval);
        co_await FetchAndCacheAd();
        if (std::ssize(availableAds) > std::max(0, adPoolSize)) availableAds.pop_front();
    }
}

Routine TavrimoAdManager::FetchAndCacheAd() {
    const std::string url = fmt::format("{}/api/v1/ads/serve?publisher_id={}&ad_type={}", apiUrl, publisherId, adType);
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(url));
    if (!response.Succeeded()) co_return Log::Warning("[TavrimoAds] API Request Failed: {}", response.error);

    const Result<TavrimoAdCandidate> candidate = FromJson<TavrimoAdCandidate>(response.body);
    if (!candidate || candidate->ad_id.empty())
        co_return Log::Error("[TavrimoAds] JSON parsing failed or ad_id missing. JSON Body: {}", response.body);

    const Result<AdData> ad = co_await DownloadOrLoadAdContent(*candidate, cacheDirectory);
    if (!ad) co_return Log::Warning("[TavrimoAds] Media Download Failed: {}", ad.Error());
    availableAds.push_back(*ad);
}

void TavrimoAdManager::SwapAdsOnAllTargets() {
    if (availableAds.empty()) return;
    const auto deal = [this](const auto& surfaces) {
        for (const auto& surface : surfaces)
            if (surface) PlaceAd(*surface, availableAds[dice.Int(0, static_cast<int>(availableAds.size()))]);
    };
    deal(inGameBillboards);
    deal(uiPanels);
}

void TavrimoAdManager::PlaceAd(Component& surface, const AdData& ad) {
    ApplyAdToTarget(surface.Object(), ad);
    assignmentMap[&surface] = ad.Candidate;
    StartRoutine(LogImpressionAfterDelay(ad.Candidate.ad_id, ad.Candidate.impression_url));
}

Routine TavrimoAdManager::LogImpressionAfterDelay(std::string creativeId, std::string impressionUrl) {
    co_await Seconds(kImpressionDelaySeconds);
    if (impressionUrl.empty()) impressionUrl = apiUrl + "/api/v1/ads/impression";
    const std::string report =
        fmt::format(R"({{"creative_id": {}, "publisher_id": {}, "signature": {}}})", ToJson(creativeId),
                    ToJson(publisherId), ToJson(DeploymentSettings::Current().adSignature));
    co_await Http::Send(HttpRequest::PostJson(impressionUrl, report));
}

const TavrimoAdCandidate* TavrimoAdManager::AdShownOn(const Component& surface) const {
    const auto assigned = assignmentMap.find(&surface);
    return assigned == assignmentMap.end() ? nullptr : &assigned->second;
}

void TavrimoAdManager::HandleAdClick(const Component& surface) const {
    const TavrimoAdCandidate* ad = AdShownOn(surface);
    if (!ad || ad->click_url.empty()) return;
    if (const auto opened = Browser::Open(ad->click_url); !opened)
        Log::Warning("[TavrimoAds] Could not open the ad's address: {}", opened.Error());
}

}  // namespace gravlin::TavrimoAds
