#pragma once

#include <deque>
#include <map>

#include "platform/core/random.h"
#include "platform/scene/singleton.h"
#include "platform_client/ads/ad_media.h"

namespace gravlin {
class MeshRenderer;
class Picture;
}  // namespace gravlin

namespace gravlin::TavrimoAds {

/// Keeps a small pool of the platform's ads loaded, and deals them out to its scene's surfaces.
class TavrimoAdManager : public Component, public Singleton<TavrimoAdManager> {
public:
    /// The publisher and the server start as the deployment settings give them.
    TavrimoAdManager();

    std::string publisherId;
    std::string adType = "banner";
    std::string apiUrl;
    int adPoolSize = 5;
    float swapInterval = 30;  ///< s
    std::vector<Ref<MeshRenderer>> inGameBillboards;
    std::vector<Ref<Picture>> uiPanels;

    /// Oldest first.
    const std::deque<AdData>& AvailableAds() const { return availableAds; }
    /// Null before the surface's first ad.
    const TavrimoAdCandidate* AdShownOn(const Component& surface) const;

    void HandleAdClick(const Component& surface) const;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine AdSystemRoutine();
    Routine FetchAndCacheAd();
    void SwapAdsOnAllTargets();
    void PlaceAd(Component& surface, const AdData& ad);
    Routine LogImpressionAfterDelay(std::string creativeId, std::string impressionUrl);

    std::deque<AdData> availableAds;
    std::map<const Component*, TavrimoAdCandidate> assignmentMap;
    std::filesystem::path cacheDirectory;
    Random dice;  ///< its own, so that the network's timing never changes what the game's generator gives
};

}  // namespace gravlin::TavrimoAds
