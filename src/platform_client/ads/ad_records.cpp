#include "platform_client/ads/ad_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoAds {

void TavrimoAdCandidate::MapFields(JsonFields& json) {
    json("ad_id", ad_id);
    json("format", format);
    json("creative_url", creative_url);
    json("click_url", click_url);
    json("impression_url", impression_url);
}

void TavrimoAdImpression::MapFields(JsonFields& json) {
    json("creative_id", creative_id);
    json("publisher_id", publisher_id);
    json("signature", signature);
}

}  // namespace gravlin::TavrimoAds
