/// What the player sees before the farm: the loading screen, and the clouds that take it away.
#pragma once

namespace ludrel {

class Node;

void BuildStartScene(Node& root);
/// The template of the quality service, with its curtain of clouds.
void BuildQualityManager(Node& root);

}  // namespace ludrel
