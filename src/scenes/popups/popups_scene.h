#pragma once

namespace ludrel {

class Node;

/// The popups scene: the manager with its dark back panel and close button, and one panel for each type of popup.
void BuildPopupsScene(Node& root);

}  // namespace ludrel
