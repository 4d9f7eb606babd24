#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ludrel {

struct Platform;

/// What the local stand-ins for outside services share: they answer in a later frame, can be made to fail, and keep
/// their state in the data folder.
class StandIn {
 public:
  explicit StandIn(Platform& platform) : platform_(platform) {}
  StandIn(const StandIn&) = delete;
  virtual ~StandIn() = default;

  void SetFailing(bool failing) { failing_ = failing; }
  /// Gives the answers that were promised in earlier frames.
  virtual void Pump();

 protected:
  bool Failing() const { return failing_; }
  /// Not failing, and the network is there.
  bool Working() const;
  void Later(std::function<void()> answer);
  /// Like `Later`, but also waits for any open sheet to close.
  void WhenScreenIsFree(std::function<void()> openSheet);

  /// The object in a file of the data folder; an empty one when the file is missing or malformed.
  nlohmann::json ReadObject(const std::string& file) const;
  bool WriteObject(const std::string& file, const nlohmann::json& object) const;

  Platform& platform_;

 private:
  struct Promise {
    std::uint64_t frame;
    std::function<void()> answer;
  };

  std::deque<Promise> promises_;
  bool failing_ = false;
};

}  // namespace ludrel
