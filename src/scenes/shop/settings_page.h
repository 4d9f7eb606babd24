/// The shop's settings page: six large tiles.
#pragma once

namespace ludrel {

class Node;
class SettingsMenuManager;

/// Lays the tiles out about `middle`, a child of the page, and gives the page its rules.
SettingsMenuManager& BuildSettingsPage(Node& page, Node& middle);

}  // namespace ludrel
