#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// Watches the network and starts the online services each time it comes back. The first use of any class-wide member
/// creates the one watcher, which lives until the process ends.
class ConnectionUtil : public Component, public Singleton<ConnectionUtil> {
 public:
  static const Ref<ConnectionUtil>& Instance();

  static bool ConnectedToInternet();
  /// Whether the back end has accepted this device since the network last came back.
  static bool ConnectedAndReady();
  static void SetConnectedAndReady(bool ready);

  static void OnConnect();
  static void OnDisconnect();
  static void AdsInit();

  void Update() override { CheckChageInternetConnectionStatus(); }
  void CheckChageInternetConnectionStatus();

 private:
  bool connectedAndReady = false;
  bool wasDisconnected = true;
};

}  // namespace ludrel
