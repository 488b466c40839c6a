/*
 * Holds the fixed list of house ads and finds one by id. The id also goes into URLs and file
 * names, so it must be unique and made of 1 to 64 letters, digits, hyphens or underscores.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gravlin::TavrimoLocal {

/// An ad for one of the town's made-up businesses.
struct HouseAd {
    const char* id;
    const char* brand;
    const char* slogan;
    uint32_t ground;  ///< 0xRRGGBB
    uint32_t stripe;
    uint32_t ink;
    bool isVideo = false;
};

// An entry that leaves out the last value is a banner.
inline constexpr std::array<HouseAd, 6> kHouseAds{{
    {"tavrimo-live", "TAVRIMO LIVE", "Every spin. Every Saturday.", 0x1B1040, 0xFF3D8B, 0xFFFFFF, true},
    {"utsi-tyres", "UTSI TYRES", "We make the smoke. You make the name.", 0xFFC61A, 0x16161A, 0x16161A},
    {"jacaranda-fizz", "JACARANDA FIZZ", "Ice cold at every gate", 0x6A3FD0, 0xC9B2FF, 0xFFFFFF},
    {"gogos-grill", "GOGO'S GRILL", "Hot sadza behind the north stand", 0xD7261E, 0xFFD84A, 0xFFF6E3},
    {"kopje-panel", "KOPJE PANEL", "Met the wall? Meet us on Monday.", 0x0C7C59, 0xB8F25C, 0xFFFFFF},
    {"gravlin-radio", "GRAVLIN RADIO", "Louder than your engine", 0x0B3C8C, 0x29D3FF, 0xFFFFFF, true},
}};

// Returns a pointer into the static list, or null for an unknown id.
inline const HouseAd* FindHouseAd(std::string_view id) {
    for (const HouseAd& ad : kHouseAds)
        if (ad.id == id) return &ad;
    return nullptr;
}

}  // namespace gravlin::TavrimoLocal
