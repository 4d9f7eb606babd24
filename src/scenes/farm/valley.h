/// The landscape behind the plots. What stands still is one picture, world/valley; the rest is placed over it.
#pragma once

namespace ludrel {

class Node;

/// Builds all of it into a full-screen layer.
void BuildValley(Node& layer);

// Its parts, on a stage with the coordinates of the design.
void AddTraffic(Node& stage);
/// What answers a tap. It lies under the plots, and between the areas in which they are touched.
void AddPlaythings(Node& stage);

}  // namespace ludrel
