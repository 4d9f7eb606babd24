#pragma once

#include <map>

#include "host/local/stand_in.h"
#include "platform/games.h"

namespace ludrel {

/// Stands in for the games service: signs anyone in, keeps each achievement's progress in "games.json", and lists them
/// on a sheet.
class LocalGames : public Games, public StandIn {
 public:
  using StandIn::StandIn;

  void Activate(std::vector<Listing> listings, bool debug_log) override;
  bool IsSignedIn() const override { return signed_in_; }
  void SignIn(std::function<void(bool success, const std::string& error)> done) override;
  void LoadAchievements(std::function<void(const std::vector<Progress>&)> done) override;
  void ReportProgress(const std::string& id, double percent, Done done) override;
  /// A step is one percent.
  void Increment(const std::string& id, int steps, Done done) override;
  void ShowAchievements(std::function<void()> closed) override;
  /// Also writes the progress reported in this frame, and then answers those reports.
  void Pump() override;

 private:
  bool Reached(const std::string& id) const;
  void Record(const std::string& id, double percent, const Done& done);
  void ShowSheet(std::function<void()> closed);

  std::vector<Listing> listings_;
  std::map<std::string, double> percents_;
  /// The answers to reports whose progress is not written yet.
  std::vector<Done> unwritten_;
  bool signed_in_ = false;
};

}  // namespace ludrel
