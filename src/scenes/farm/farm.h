#pragma once

namespace ludrel {

class Node;
struct MainScene;

/// The valley with its nine plots, the boosters and the storage's batteries.
void BuildFarm(MainScene& scene);
/// The 27 plants, which the plots instantiate as they need them.
void RegisterPlantTemplates();
void BuildStoragePopup(Node& panels);

}  // namespace ludrel
