#pragma once

#include <functional>
#include <string>

namespace ludrel {

/// What the mediation service tells about a rewarded unit.
struct AdNotice {
  enum class Kind { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Rewarded, Hidden };

  Kind kind = Kind::Loaded;
  std::string unit_id;
  int error_code = 0;
};

/// The rewarded-video mediation service. Notices arrive in a later frame than the call that causes them.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual void Initialize(const std::string& sdk_key, std::function<void()> initialized) = 0;
  /// Replaces the previous listener.
  virtual void SetListener(std::function<void(const AdNotice&)> listener) = 0;
  virtual void Load(const std::string& unit_id) = 0;
  virtual bool IsReady(const std::string& unit_id) const = 0;
  virtual void Show(const std::string& unit_id) = 0;
};

}  // namespace ludrel
