#pragma once

#include "engine/base/geometry.h"

namespace ludrel {

// The palette that texts and tints share with the art.
inline constexpr Color kInk = Color::Hex(0x22304f);
inline constexpr Color kBrown = Color::Hex(0x7a5a3c);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kGold = Color::Hex(0xffe886);
inline constexpr Color kLime = Color::Hex(0xb6ee6a);
inline constexpr Color kGreen = Color::Hex(0x2f8f45);
inline constexpr Color kRed = Color::Hex(0xd8343f);
inline constexpr Color kDim = Color::Hex(0x101c3c, 0.72f);

/// The size and colours of a text.
struct Type {
  float size;
  Color color = kInk;
  /// How far an ink outline reaches beyond the letters.
  float outline = 0;
};

/// Plain letters, for paper.
constexpr Type Inked(float size, Color color = kInk) { return {size, color}; }
/// Light letters with an ink outline, for everything else.
constexpr Type Outlined(float size, Color color = kWhite) { return {size, color, std::max(2.f, size / 11)}; }

/// Sorting orders of the canvases, from the back.
namespace order {
inline constexpr int kValley = 0;
inline constexpr int kPlots = 10;
inline constexpr int kPlotPanels = 20;
inline constexpr int kSky = 30;
inline constexpr int kHud = 40;
inline constexpr int kShop = 50;
inline constexpr int kCounters = 60;
inline constexpr int kPopups = 70;
/// Flying rewards, toasts, banners.
inline constexpr int kEffects = 80;
inline constexpr int kFinger = 90;
inline constexpr int kLoading = 100;
inline constexpr int kClouds = 110;
inline constexpr int kDebug = 120;
inline constexpr int kSheets = 130;
}  // namespace order

}  // namespace ludrel
