/*
 * Draws the site's picture for the wanted grade, or its grade 2 picture when that one does not
 * exist.
 */
#include "scenes/farm/plant_figure.h"

#include "scenes/farm/sites.h"
#include "scenes/kit/kit.h"

namespace ludrel {

void BuildPlantFigure(Node& parent, const Site& site, int grade) {
  const std::string picture = Format("plants/{0}-{1}", site.picture, grade);
  Art(parent, Sprite::Exists(picture) ? picture : Format("plants/{0}-2", site.picture));
}

}  // namespace ludrel
