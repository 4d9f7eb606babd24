#pragma once

#include <cstddef>
#include <functional>

namespace ludrel {

/// The engine as a host runs it, and the little that the game asks of its own process.
class Application {
 public:
  /// Asks the host to quit after this frame, as closing the window does.
  static void Quit();
  static bool QuitRequested();

  /// Tells the game that it went to the background or came back; nothing if it is there already. Whether frames go on
  /// meanwhile is up to the host.
  static void SetPaused(bool paused);
  static bool Paused();

  /// One frame without its drawing: scene loads, input, `services`, starts, updates, routines, animation, routines that
  /// wait for the end of the frame, destruction.
  static void Frame(double seconds, const std::function<void()>& services = {});
  /// Sends `OnQuit`.
  static void NotifyQuit();
  /// Destroys every node. The host calls it while the platform still stands.
  static void Shutdown();

  /// How much is alive, for watching for leaks.
  struct Census {
    size_t nodes, components, routines, tweens;
  };
  static Census Count();
};

}  // namespace ludrel
