/// The shop's parts of the two scenes.
#pragma once

namespace ludrel {

class Node;
struct MainScene;

/// The overlay with its seven tabs, and the rules behind the HUD's shop, box and offer buttons. It hands the tutorial
/// the slots that its steps point at, so the tutorial is built first.
void BuildShop(MainScene& scene);

/// The special offer's popup. The main scene must stand, since it holds the manager that fills the popup.
void BuildOfferPopups(Node& panels);

}  // namespace ludrel
