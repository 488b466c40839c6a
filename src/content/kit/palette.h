/*
 * Names compile-time colours given as 24-bit hex values; there is no state and no logic. The
 * surface pictures shade and blend some of them and the props paint their parts with others, so a
 * new value here shows wherever its name is used.
 */
#pragma once

#include "platform/core/color.h"

/// The colours that the whole game is painted from.
namespace gravlin::palette {

// Being constexpr, a colour can also serve as a default argument, as kChalk does for the paint of
// a tyre stack.
inline constexpr Color kChalk = Color::Hex(0xF2EFE6);
inline constexpr Color kCream = Color::Hex(0xEBDDB8);
inline constexpr Color kRed = Color::Hex(0xD92B22);
inline constexpr Color kOrange = Color::Hex(0xFF6A1A);
inline constexpr Color kYellow = Color::Hex(0xFFC21F);
inline constexpr Color kGreen = Color::Hex(0x1F9A50);
inline constexpr Color kTeal = Color::Hex(0x14A3A0);
inline constexpr Color kSkyBlue = Color::Hex(0x58B0E8);
inline constexpr Color kBlue = Color::Hex(0x1F5FC4);
inline constexpr Color kPurple = Color::Hex(0x7442B8);
inline constexpr Color kPink = Color::Hex(0xEC4F8C);
inline constexpr Color kCharcoal = Color::Hex(0x2B2D33);

inline constexpr Color kTarmac = Color::Hex(0x5A5A5F);
// Used twice over: as the base of the Concrete picture and as the paint of a lamp post's foot, so
// the two change together.
inline constexpr Color kConcrete = Color::Hex(0xB9B4A8);
inline constexpr Color kRedEarth = Color::Hex(0xB0603A);
inline constexpr Color kSand = Color::Hex(0xD2AE78);
inline constexpr Color kGrass = Color::Hex(0x6E9440);
inline constexpr Color kDryGrass = Color::Hex(0xB5A255);
inline constexpr Color kGranite = Color::Hex(0xA5968A);
inline constexpr Color kBrick = Color::Hex(0xAE5238);
inline constexpr Color kRust = Color::Hex(0x8E4A2A);
inline constexpr Color kWood = Color::Hex(0xA57A4A);
inline constexpr Color kBark = Color::Hex(0x5A4435);
inline constexpr Color kLeaf = Color::Hex(0x4F8538);
inline constexpr Color kJacaranda = Color::Hex(0x9B78E0);
inline constexpr Color kMsasa = Color::Hex(0xC25A32);

// Tyre stacks darken this further, to 0.55 and 0.5 of its brightness, so a value much nearer black
// would lose those differences.
inline constexpr Color kRubber = Color::Hex(0x232326);
inline constexpr Color kSteel = Color::Hex(0x8D949C);
inline constexpr Color kChrome = Color::Hex(0xDDE2E8);
inline constexpr Color kGlass = Color::Hex(0x1B2A38);
inline constexpr Color kLamplight = Color::Hex(0xFFF1CC);

}  // namespace gravlin::palette
