#pragma once

#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoAds {

/// The ad server's offer of one ad.
struct TavrimoAdCandidate {
    std::string ad_id;
    std::string format;  ///< "video" marks a video
    std::string creative_url;
    std::string click_url;
    std::string impression_url;  ///< empty: the ad server's own

    void MapFields(JsonFields& json);
};

struct TavrimoAdImpression {
    std::string creative_id;
    std::string publisher_id;
    std::string signature;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoAds
