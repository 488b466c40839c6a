#include "platform_client/ads/tavrimo_ad_click_event.h"

#include "platform/render/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "platform_client/ads/tavrimo_ad_manager.h"

namespace gravlin::TavrimoAds {

void TavrimoAdClickEvent::TriggerClick() const {
    const Component* surface = Object().Get<MeshRenderer>();
    if (!surface) surface = Object().Get<Picture>();
    if (surface && TavrimoAdManager::Instance()) TavrimoAdManager::Instance()->HandleAdClick(*surface);
}

}  // namespace gravlin::TavrimoAds
