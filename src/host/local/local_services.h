#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

struct Platform;

/// The outside services as this machine provides them: small stand-ins that keep their state in the data folder.
class LocalServices {
 public:
  /// Installs the services in `platform`, whose clock, files, preferences and device must be set.
  explicit LocalServices(Platform& platform);
  ~LocalServices();

  /// Delivers the answers that are due. Once per frame.
  void Pump();
  /// Makes "backend", "ads", "store", "social" or "games" answer with failures. False for any other name.
  bool SetFailing(std::string_view service, bool on);
  /// "Ad", "Store", "Social" or "Games" while that sheet covers the game.
  std::optional<std::string> OpenSheet() const;

 private:
  struct StandIns;
  std::unique_ptr<StandIns> stand_ins_;
};

}  // namespace ludrel
