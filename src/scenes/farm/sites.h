/// Where things stand in the valley, in the coordinates of the 1280x720 design.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace ludrel {

struct Site {
  int area;
  std::string_view kind;     ///< Followed by a grade, the plant's id.
  std::string_view picture;  ///< The plant in the names of pictures.
  std::string_view emblem;
  Vec2 centre;
};

inline constexpr std::array<Site, 9> kSites{{
    {1, "Coal", "coal", "icons/element-coal", {200, 232}},
    {2, "Geo", "geo", "icons/element-geo", {200, 508}},
    {3, "Wind", "wind", "icons/element-wind", {376, 372}},
    {4, "Oil", "oil", "icons/element-oil", {552, 232}},
    {5, "Heat", "heat", "icons/element-heat", {552, 508}},
    {6, "Gas", "gas", "icons/element-gas", {728, 372}},
    {7, "Hydro", "hydro", "icons/element-water", {904, 232}},
    {8, "Sun", "sun", "icons/element-sun", {944, 540}},
    {9, "Nuke", "nuke", "icons/element-nuke", {1080, 380}},
}};

/// What a finger can press of a plot, about its centre: plant, ground and panel, and nothing of its neighbours'.
inline constexpr Vec2 kPlotTouchSize{176, 208};
/// From a plot's centre to that of its panel.
inline constexpr Vec2 kPanelPlace{0, 74};

inline constexpr Vec2 kBatteryYard{378, 578};

}  // namespace ludrel
