#pragma once

namespace ludrel {

class Node;
struct Site;

/// Draws a site's plant in one of its three grades, with the centre of the plot at the pivot of `parent`.
void BuildPlantFigure(Node& parent, const Site& site, int grade);

}  // namespace ludrel
