/*
 * Keeps the chosen level as an index into a constant table of settings, so a new level takes
 * effect at the next call of Settings.
 */
#include "platform/render/quality.h"

#include <algorithm>

#include "platform/core/global.h"

namespace gravlin {
namespace {

// clang-format off
constexpr QualitySettings kLevels[Quality::kLevelCount] = {
    // scale samples  map radius taps lamps glints puffs detail anisotropy
    {0.75f,  1,   512,  16,  0, 12, false, 1, 0.6f, 0},
    {1,      4,  1536,  40,  1, 12, true,  3, 1,    1},
    {1,      4,  2048,  55,  4, 16, true,  4, 1.5f, 8},
    {1,      8,  4096,  90,  4, 16, true,  5, 2.5f, 16},
    {1,      1,  2048,  55,  4, 16, true,  4, 1.5f, 8},
    {1.5f,   4,  4096,  90,  4, 16, true,  5, 4,    16},
};
// clang-format on

struct ChosenLevel {
    int index = 1;
};

}  // namespace

int Quality::Level() {
    return Global<ChosenLevel>().index;
}

void Quality::SetLevel(int level) {
    // Settings indexes the table unchecked and relies on this clamp: -3 is stored as 0, and 9 as
    // 5.
    Global<ChosenLevel>().index = std::clamp(level, 0, kLevelCount - 1);
}

const QualitySettings& Quality::Settings() {
    return kLevels[Level()];
}

}  // namespace gravlin
