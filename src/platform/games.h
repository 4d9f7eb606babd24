#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ludrel {

/// The platform's games service: sign-in and achievements. Requests are answered in a later frame.
class Games {
 public:
  struct Listing {
    std::string id;
    std::string title;
    /// What to do, and what is said once it is done.
    std::string goal;
    std::string praise;
    /// Kept secret until it is reached.
    bool hidden = false;
  };
  struct Progress {
    std::string id;
    bool completed = false;
  };
  using Done = std::function<void(bool success)>;

  virtual ~Games() = default;
  /// The listings are for a service that has no description of the game's achievements of its own.
  virtual void Activate(std::vector<Listing> listings, bool debug_log) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success, const std::string& error)> done) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<Progress>&)> done) = 0;
  virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
  virtual void Increment(const std::string& id, int steps, Done done) = 0;
  virtual void ShowAchievements(std::function<void()> closed) = 0;
};

}  // namespace ludrel
