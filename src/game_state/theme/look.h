#pragma once

#include <memory>

#include "platform/core/color.h"

namespace gravlin {
class Texture;
}

/// The colours and measures of every screen. Lengths are canvas units, 1920 by 1080 to the screen.
namespace gravlin::theme {

inline constexpr Color kAccent = Color::Hex(0xFF4D1F);
inline constexpr Color kAccentLight = Color::Hex(0xFF8A2B);  ///< where the accent's gradient ends
inline constexpr Color kGold = Color::Hex(0xFFD23F);         ///< stars, scores and prizes
inline constexpr Color kGood = Color::Hex(0x40E673);
inline constexpr Color kBad = Color::Hex(0xFF4550);

inline constexpr Color kText = Color::Hex(0xF7F4EF);
inline constexpr Color kMuted = Color::Hex(0xA9AAB8);
inline constexpr Color kInk = Color::Hex(0x0B0B11);             ///< the darkest ground
inline constexpr Color kPanel = Color::Hex(0x14141C, 0.96f);    ///< windows
inline constexpr Color kGlass = Color::Hex(0x0B0B11, 0.62f);    ///< plates that the 3D view shows through
inline constexpr Color kControl = Color::Hex(0x2A2B38, 0.94f);  ///< buttons and fields
inline constexpr Color kTint = kWhite.WithAlpha(0.055f);        ///< a row or a well on a panel
inline constexpr Color kHairline = kWhite.WithAlpha(0.11f);
inline constexpr Color kScrim = Color::Hex(0x050508, 0.66f);  ///< behind a modal window

inline constexpr float kTitleSize = 88;
inline constexpr float kHeadingSize = 52;
inline constexpr float kTextSize = 26;
inline constexpr float kCaptionSize = 20;  ///< the smallest that still reads well at 1280 by 720

inline constexpr float kScreenMargin = 56;
inline constexpr float kGap = 18;
inline constexpr float kControlHeight = 68;
inline constexpr float kCornerRadius = 18;
/// The lean of the display face, which buttons and badges share.
inline constexpr float kSlant = 0.17f;

std::shared_ptr<Texture> StarFilled();
std::shared_ptr<Texture> StarEmpty();

}  // namespace gravlin::theme
