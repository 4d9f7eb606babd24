/// The builders that BuildFarm puts together.
#pragma once

namespace ludrel {

class Node;
struct MainScene;
struct Site;

void BuildPlot(Node& stage, const Site& site);
/// The booster manager, a booster over each plot of `stage`, and the Recycle booster on the HUD.
void BuildBoosters(MainScene& scene, Node& stage);
void BuildStorage(Node& stage);

}  // namespace ludrel
