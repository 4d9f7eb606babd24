#pragma once

#include "host/local/stand_in.h"
#include "platform/ads.h"

namespace ludrel {

/// Stands in for the ad service with a six-second card. Closing it early is a skip.
class LocalAds : public Ads, public StandIn {
 public:
  using StandIn::StandIn;

  void Initialize(const std::string& sdk_key, std::function<void()> initialized) override;
  void SetListener(std::function<void(const AdNotice&)> listener) override { listener_ = std::move(listener); }
  void Load(const std::string& unit_id) override;
  bool IsReady(const std::string& unit_id) const override { return loaded_unit_ == unit_id; }
  void Show(const std::string& unit_id) override;

 private:
  void Play(const std::string& unit_id);
  void Notify(AdNotice::Kind kind, const std::string& unit_id, int error_code = 0) const;

  std::function<void(const AdNotice&)> listener_;
  std::string loaded_unit_;
  int shown_ = 0;
};

}  // namespace ludrel
