#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ludrel {

struct SheetLook {
  /// "Ad", "Store", "Social" or "Games". The terms "Sheet.<kind>.Title" and "Sheet.<kind>.Note" word the frame.
  std::string kind;
  std::string icon;
  /// Of the room for the contents; up to 900x440 fits every screen.
  Vec2 size;
};

/// A screen of the platform, as a stand-in shows it: it covers the game, takes all input, says that it is a stand-in,
/// and keeps the application paused. Whatever moves on it must use unscaled time. `Instance()` is the open one.
class Sheet : public Component, public Singleton<Sheet> {
 public:
  /// Only while no other sheet is open.
  static Sheet& Open(const SheetLook& look);

  const std::string& Kind() const { return kind_; }
  /// The room for the contents, which are placed about its centre.
  Node& Body() const { return *body_; }
  /// The buttons line up at the foot. Each closes the sheet, resumes the application and then calls `chosen`. The
  /// back key presses the cancel button, or the confirm button once there is no other.
  Node& AddConfirm(std::string_view text, std::function<void()> chosen, std::string_view icon = {});
  Node& AddCancel(std::string_view text, std::function<void()> chosen);

 private:
  void Update() override;
  void BuildFrame(const SheetLook& look);
  Action Closing(std::function<void()> chosen);

  std::string kind_;
  Ref<Node> card_, body_, buttons_;
};

}  // namespace ludrel
