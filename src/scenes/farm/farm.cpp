#include "scenes/farm/farm.h"

#include "scenes/farm/parts.h"
#include "scenes/farm/sites.h"
#include "scenes/farm/valley.h"
#include "scenes/kit/kit.h"
#include "scenes/main_scene.h"
#include "scenes/social/social_scene.h"

namespace ludrel {

void BuildFarm(MainScene& scene) {
  BuildValley(*scene.valley);
  BuildStorage(Stage(*scene.valley, "Storage"));

  // In the order of the areas, which the plots register in. No plant reaches into one that stands behind it.
  Node& stage = Stage(*scene.plots, "Farm");
  for (const Site& site : kSites) BuildPlot(stage, site);
  BuildBoosters(scene, stage);
  BuildWorker(stage);
}

}  // namespace ludrel
